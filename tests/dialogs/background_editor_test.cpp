// The background editor on real widgets: bars and boxes work on the form
// alone, and OK stores the low eight bits of each box.
#include "dialogs/qt/background_editor.h"
#include "dialogs/editors.h"
#include "support/qt/modal_driver.h"
#include "scene/scene_settings.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <array>

using namespace dialogtest;
using vorn::SceneSettings;
using vorn::TfrmBackGroundEditor;

namespace {

using Bytes = std::array<int, 3>;

// Widens the stored bytes to int, so the result compares directly with plain integer triples such
// as {127, 127, 127}.
Bytes Background()
{
    const uint8_t *c = SceneSettings.BackgroundColor;
    return {c[0], c[1], c[2]};
}

// Writes the shared settings directly, without a dialog. The casts keep the low eight bits, so
// arguments from 0 to 255 arrive unchanged.
void SetBackground(int red, int green, int blue)
{
    SceneSettings.BackgroundColor[0] = uint8_t(red);
    SceneSettings.BackgroundColor[1] = uint8_t(green);
    SceneSettings.BackgroundColor[2] = uint8_t(blue);
}

// The settings are global and a dialog's OK changes them, so the defaults are written back before
// each test. The default background is {127, 127, 127}, which the tests below use as the sign that
// nothing was stored.
class BackgroundEditor : public ::testing::Test {
  protected:
    void SetUp() override { vorn::WriteSceneDefaults(); }

    // Runs the real dialog with script, then returns the stored colour.
    static Bytes Run(const std::function<void(TfrmBackGroundEditor &)> &script)
    {
        // The cast is unchecked: it relies on the dialog found under this object name being a
        // TfrmBackGroundEditor. The layout test pins that name.
        RunModal(vorn::ShowBackgroundEditor, QStringLiteral("frmBackGroundEditor"),
                 [&](QDialog &form) { script(static_cast<TfrmBackGroundEditor &>(form)); });
        return Background();
    }
};

// The form is only constructed here and not opened through ShowBackgroundEditor, so this shows its
// state before any setting has been read.
TEST_F(BackgroundEditor, HasTheLayoutOfItsControlTable)
{
    TfrmBackGroundEditor form;
    EXPECT_EQ(form.objectName(), QStringLiteral("frmBackGroundEditor"));
    ExpectFixedDialog(form, QStringLiteral("Background Color"), QSize(209, 247));
    ExpectLabelsClearOfNeighbours(form);
    const char *f = "frmBackGroundEditor";
    ExpectControls(form, {
                             {"Label4", "QLabel", f, QRect(8, 168, 20, 13), "Red"},
                             {"Label5", "QLabel", f, QRect(56, 168, 29, 13), "Green"},
                             {"Label6", "QLabel", f, QRect(104, 168, 21, 13), "Blue"},
                             {"ScrollBar1", "QScrollBar", f, QRect(9, 8, 16, 150), nullptr},
                             {"ScrollBar2", "QScrollBar", f, QRect(57, 8, 16, 150), nullptr},
                             {"ScrollBar3", "QScrollBar", f, QRect(105, 8, 16, 150), nullptr},
                             {"Edit4", "QLineEdit", f, QRect(8, 184, 40, 21), nullptr},
                             {"Edit5", "QLineEdit", f, QRect(56, 184, 40, 21), nullptr},
                             {"Edit6", "QLineEdit", f, QRect(104, 184, 40, 21), nullptr},
                             {"cmdOK", "QPushButton", f, QRect(8, 216, 65, 25), "OK"},
                             {"cmdCancel", "QPushButton", f, QRect(80, 216, 65, 25), "Cancel"},
                             {"cmdWhite", "QPushButton", f, QRect(128, 8, 75, 25), "White"},
                             {"cmdGray", "QPushButton", f, QRect(128, 72, 75, 25), "Gray"},
                             {"cmdBlack", "QPushButton", f, QRect(128, 134, 75, 25), "Black"},
                         });
    for (QLineEdit *edit : {form.Edit4, form.Edit5, form.Edit6})
        EXPECT_TRUE(edit->text().isEmpty());
    for (QScrollBar *bar : {form.ScrollBar1, form.ScrollBar2, form.ScrollBar3})
        ExpectScrollBar(bar, Qt::Vertical, 0, 255);
    // The order is not the visual one: Black comes before Gray, although Gray sits above it on the
    // form (top 72 against 134).
    ExpectTabOrder(form.ScrollBar1,
                   {"ScrollBar1", "ScrollBar2", "ScrollBar3", "Edit4", "Edit5", "Edit6", "cmdOK",
                    "cmdCancel", "cmdWhite", "cmdBlack", "cmdGray"});
}

// A vertical bar has its minimum at the top, so its position is 255 minus the byte and full colour
// is at the top. For the second case, 255 gives 0, 0 gives 255 and 64 gives 191.
TEST_F(BackgroundEditor, OpensWithEachByteAndItsInvertedBar)
{
    const struct {
        Bytes colour;
        std::array<const char *, 3> texts;
        Bytes positions;
    } cases[] = {{{127, 127, 127}, {"127", "127", "127"}, {128, 128, 128}},
                 {{255, 0, 64}, {"255", "0", "64"}, {0, 255, 191}}};
    for (const auto &c : cases) {
        SetBackground(c.colour[0], c.colour[1], c.colour[2]);
        EXPECT_EQ(
            Run([&](TfrmBackGroundEditor &form) {
                const QLineEdit *edits[] = {form.Edit4, form.Edit5, form.Edit6};
                const QScrollBar *bars[] = {form.ScrollBar1, form.ScrollBar2, form.ScrollBar3};
                for (int i = 0; i < 3; ++i) {
                    EXPECT_EQ(edits[i]->text(), QString::fromLatin1(c.texts[i]));
                    EXPECT_EQ(bars[i]->value(), c.positions[i]);
                }
                // Qt reports a focus widget only while the application has an active window, so
                // the focus check has to wait for activation.
                EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
                EXPECT_EQ(QApplication::focusWidget(), form.ScrollBar1);
                ExpectEnterPressesOnlyTheFocusedButton(form, form.Edit5);
            }),
            c.colour);
    }
}

TEST_F(BackgroundEditor, BarsAndPresetsChangeOnlyTheFormUntilOk)
{
    EXPECT_EQ(Run([](TfrmBackGroundEditor &form) {
                  form.ScrollBar2->setFocus();
                  // End moves the bar to 255, shown as 0. Up then takes it back to 254, and 255 -
                  // 254 gives the 1 expected below.
                  QTest::keyClick(form.ScrollBar2, Qt::Key_End);
                  EXPECT_EQ(form.Edit5->text(), QStringLiteral("0"));
                  QTest::keyClick(form.ScrollBar2, Qt::Key_Up);
                  EXPECT_EQ(form.Edit5->text(), QStringLiteral("1"));
                  form.cmdWhite->click();
                  EXPECT_EQ(form.Edit6->text(), QStringLiteral("255"));
                  EXPECT_EQ(form.ScrollBar3->value(), 0);
                  // Escape pressed inside an edit box must still leave the dialog, dropping the
                  // white preset chosen above.
                  QTest::keyClick(form.Edit4, Qt::Key_Escape);
              }),
              (Bytes{127, 127, 127}));
    EXPECT_EQ(Run([](TfrmBackGroundEditor &form) {
                  form.cmdBlack->click();
                  form.cmdWhite->click();
                  form.cmdCancel->click();
              }),
              (Bytes{127, 127, 127}));
    // The settings are not reset between the runs of this test. This one leaves white behind, so
    // the 127s expected from the next run can come only from the Gray button.
    EXPECT_EQ(Run([](TfrmBackGroundEditor &form) {
                  form.cmdWhite->click();
                  form.cmdOK->click();
              }),
              (Bytes{255, 255, 255}));
    EXPECT_EQ(Run([](TfrmBackGroundEditor &form) {
                  form.cmdGray->click();
                  // Gray is 127 in each component, so the inverted bar stands at 255 - 127 = 128.
                  EXPECT_EQ(form.ScrollBar1->value(), 128);
                  form.cmdOK->click();
              }),
              (Bytes{127, 127, 127}));
    // Closing the window counts as cancelling: the black preset and the typed 200 are dropped, and
    // the gray stored by the previous run remains.
    EXPECT_EQ(Run([](TfrmBackGroundEditor &form) {
                  form.cmdBlack->click();
                  Type(form.Edit6, QStringLiteral("200"));
                  form.close();
              }),
              (Bytes{127, 127, 127}));
}

TEST_F(BackgroundEditor, OkStoresTheLowEightBitsOfTextsLeftStanding)
{
    // With every bar at the bottom, -1 and INT32_MIN stand; 300 is replaced
    // by 255, which moves the bar to the top, and a second 300 then stands.
    const Bytes stored = Run([](TfrmBackGroundEditor &form) {
        // Black sets each box to 0 and so each bar to 255, its bottom. The pastes below depend on
        // that starting point.
        form.cmdBlack->click();
        // The bar would have to go to 255 + 1 = 256, which is limited to 255. It is there already,
        // so no change comes back to overwrite the text.
        Paste(form.Edit5, QStringLiteral("-1"));
        EXPECT_EQ(form.Edit5->text(), QStringLiteral("-1"));
        // For the lowest 32-bit integer, 255 minus the value does not fit in 32 bits. The text
        // must stand all the same, leading blanks included.
        Paste(form.Edit6, QStringLiteral("  -2147483648"));
        EXPECT_EQ(form.Edit6->text(), QStringLiteral("  -2147483648"));
        // 255 - 300 = -45 is limited to 0. The bar moves there from 255, and that move writes 255
        // into the box.
        Paste(form.Edit4, QStringLiteral("300"));
        EXPECT_EQ(form.Edit4->text(), QStringLiteral("255"));
        Paste(form.Edit4, QStringLiteral("300"));
        EXPECT_EQ(form.Edit4->text(), QStringLiteral("300"));
        EXPECT_EQ(form.ScrollBar1->value(), 0);
        form.cmdOK->click();
    });
    // 300 is 256 + 44, so 44 is kept; -1 has all low bits set and gives 255; the low byte of
    // -2147483648 is 0.
    EXPECT_EQ(stored, (Bytes{44, 255, 0}));
}

TEST_F(BackgroundEditor, OkStopsAtTheFirstTextThatIsNotAnInteger)
{
    ErrorBoxCloser boxes;
    EXPECT_EQ(Run([&](TfrmBackGroundEditor &form) {
                  form.cmdWhite->click();
                  Type(form.Edit5, QStringLiteral("12a"));
                  // The text is typed character by character, so the bar followed "12" to 255 - 12
                  // = 243. The letter then made the text unreadable and the bar stayed where it
                  // was.
                  EXPECT_EQ(form.ScrollBar2->value(), 243);
                  // Drops whatever was recorded during typing, so that the comparison below sees
                  // just the box raised by OK.
                  boxes.seen.clear();
                  form.cmdOK->click();
                  EXPECT_EQ(boxes.Texts(), std::vector<QString>{QStringLiteral(
                                               "'12a' is not a valid integer value.")});
                  EXPECT_TRUE(form.isVisible());
                  // OK stores red, green and blue in turn. Red is already 255 when green fails,
                  // and blue is not reached. Cancel afterwards does not take the stored red back,
                  // as the final result shows.
                  EXPECT_EQ(Background(), (Bytes{255, 127, 127}));
                  form.cmdCancel->click();
              }),
              (Bytes{255, 127, 127}));
}

} // namespace
