// The light editor on real widgets: the ambient colour stored live as the
// bars move (also while the form opens, and kept by Cancel), the vector
// stored only by OK.
#include "dialogs/editors.h"
#include "dialogs/qt/light_editor.h"
#include "support/qt/modal_driver.h"
#include "scene/scene_settings.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <array>

using namespace dialogtest;
using vorn::SceneSettings;
using vorn::TfrmLightEditor;

namespace {

using Floats = std::array<float, 4>;

// Copies the four floats into an array, because comparing the bare pointers would compare
// addresses. The copy is a snapshot: a test can take it before an action and compare it with the
// live setting afterwards.
Floats Ambient()
{
    const float *a = SceneSettings.LightAmbient;
    return {a[0], a[1], a[2], a[3]};
}

// The form edits the first three components only. The tests expect the fourth to stay 0 whatever
// OK stores.
Floats Vector()
{
    const float *v = SceneSettings.LightVector;
    return {v[0], v[1], v[2], v[3]};
}

// The form is a member, so it is built before SetUp runs and destroyed with the fixture. Tests
// that open the editor through ShowLightEditor get a second form and hide this one first.
class LightEditor : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // SceneSettings is global and keeps what the previous test stored, so the defaults have to
        // be written before the form reads them.
        vorn::WriteSceneDefaults();
        form.FillFromSettings();
        form.show();
        // Focus, key and mouse input need a window that is really on the screen. The fatal check
        // here also keeps the test body from running against a form that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    // The colour controls as (text, bar position) per channel.
    std::array<std::pair<QString, int>, 3> Colours() const
    {
        // Bars 1 to 3 pair with Edit4 to Edit6, since Edit1 to Edit3 belong to the light vector.
        // The order is red, green, blue.
        return {{{form.Edit4->text(), form.ScrollBar1->value()},
                 {form.Edit5->text(), form.ScrollBar2->value()},
                 {form.Edit6->text(), form.ScrollBar3->value()}}};
    }

    TfrmLightEditor form;
};

// Uses TEST instead of the fixture, so the form is looked at as its constructor leaves it, before
// FillFromSettings has put any setting into it.
TEST(LightEditorForm, HasTheLayoutOfItsControlTable)
{
    TfrmLightEditor form;
    EXPECT_EQ(form.objectName(), QStringLiteral("frmLightEditor"));
    ExpectFixedDialog(form, QStringLiteral("Light Editor"), QSize(211, 349));
    ExpectLabelsClearOfNeighbours(form);
    const char *f = "frmLightEditor";
    // Geometry is relative to the parent named in the third column. Edit1 at (32, 16) inside
    // GroupBox1, which sits at (8, 8), therefore appears at (40, 24) on the form.
    ExpectControls(form, {
                             {"Label4", "QLabel", f, QRect(8, 272, 20, 13), "Red"},
                             {"Label5", "QLabel", f, QRect(56, 272, 29, 13), "Green"},
                             {"Label6", "QLabel", f, QRect(104, 272, 21, 13), "Blue"},
                             {"ScrollBar1", "QScrollBar", f, QRect(9, 112, 16, 150), nullptr},
                             {"ScrollBar2", "QScrollBar", f, QRect(57, 112, 16, 150), nullptr},
                             {"ScrollBar3", "QScrollBar", f, QRect(105, 112, 16, 150), nullptr},
                             {"Edit4", "QLineEdit", f, QRect(8, 288, 40, 21), nullptr},
                             {"Edit5", "QLineEdit", f, QRect(56, 288, 40, 21), nullptr},
                             {"Edit6", "QLineEdit", f, QRect(104, 288, 40, 21), nullptr},
                             {"cmdOK", "QPushButton", f, QRect(8, 320, 65, 25), "OK"},
                             {"cmdCancel", "QPushButton", f, QRect(80, 320, 65, 25), "Cancel"},
                             {"GroupBox1", "QGroupBox", f, QRect(8, 8, 113, 97), "Light Vector"},
                             {"Label1", "QLabel", "GroupBox1", QRect(8, 16, 7, 13), "X"},
                             {"Label2", "QLabel", "GroupBox1", QRect(8, 40, 7, 13), "Y"},
                             {"Label3", "QLabel", "GroupBox1", QRect(8, 64, 7, 13), "Z"},
                             {"Edit1", "QLineEdit", "GroupBox1", QRect(32, 16, 73, 21), nullptr},
                             {"Edit2", "QLineEdit", "GroupBox1", QRect(32, 40, 73, 21), nullptr},
                             {"Edit3", "QLineEdit", "GroupBox1", QRect(32, 64, 73, 21), nullptr},
                             {"cmdWhite", "QPushButton", f, QRect(128, 112, 75, 25), "White"},
                             {"cmdGray", "QPushButton", f, QRect(128, 176, 75, 25), "Gray"},
                             {"cmdBlack", "QPushButton", f, QRect(128, 240, 75, 25), "Black"},
                         });
    // Until the form is filled, the vector boxes hold their own names as text.
    EXPECT_EQ(form.Edit1->text(), QStringLiteral("Edit1"));
    EXPECT_EQ(form.Edit3->text(), QStringLiteral("Edit3"));
    // ExpectScrollBar also wants each bar at its minimum, 0. A bar at 0 stands for level 255, yet
    // Edit4 is expected empty below, so building the form must not pass a bar position on to its
    // text box.
    for (QScrollBar *bar : {form.ScrollBar1, form.ScrollBar2, form.ScrollBar3})
        ExpectScrollBar(bar, Qt::Vertical, 0, 255);
    EXPECT_TRUE(form.Edit4->text().isEmpty());
    // The focus order differs from the table: cmdBlack comes before cmdGray, and the boxes inside
    // GroupBox1 follow cmdCancel although they stand at the top of the form.
    ExpectTabOrder(form.ScrollBar1,
                   {"ScrollBar1", "ScrollBar2", "ScrollBar3", "Edit4", "Edit5", "Edit6", "cmdOK",
                    "cmdCancel", "Edit1", "Edit2", "Edit3", "cmdWhite", "cmdBlack", "cmdGray"});
}

TEST_F(LightEditor, OpensWithTheDefaultsAndOkChangesNothing)
{
    // RunModal finds its form by object name, and the fixture's form has the same name and is
    // application modal as well. Left visible, it could be taken for the one ShowLightEditor
    // opens.
    form.hide();
    const Floats ambient = Ambient(), vector = Vector();
    RunModal(vorn::ShowLightEditor, QStringLiteral("frmLightEditor"), [](QDialog &dialog) {
        // The cast is unchecked. It relies on RunModal having matched the object name before it
        // calls the script.
        auto &shown = static_cast<TfrmLightEditor &>(dialog);
        EXPECT_EQ(shown.Edit1->text(), QStringLiteral("1"));
        EXPECT_EQ(shown.Edit2->text(), QStringLiteral("1"));
        EXPECT_EQ(shown.Edit3->text(), QStringLiteral("1"));
        // A default component of 1.0 becomes level 1.0 x 100 = 100, and the inverted bar stands at
        // 255 - 100 = 155.
        for (QLineEdit *edit : {shown.Edit4, shown.Edit5, shown.Edit6})
            EXPECT_EQ(edit->text(), QStringLiteral("100"));
        for (QScrollBar *bar : {shown.ScrollBar1, shown.ScrollBar2, shown.ScrollBar3})
            EXPECT_EQ(bar->value(), 155);
        // Qt reports a focus widget only while one of the application's windows is active, so the
        // activation has to be waited for before the focus is checked.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&shown));
        EXPECT_EQ(QApplication::focusWidget(), shown.ScrollBar1);
        // The form is centred on the rectangle around all screens together, which with several
        // screens need not be the centre of any one of them.
        QRect desktop;
        for (QScreen *screen : QGuiApplication::screens())
            desktop = desktop.united(screen->geometry());
        EXPECT_EQ(shown.frameGeometry().center(), desktop.center());
        // Has to come last, because it ends by pressing OK and hiding the form. This is also the
        // OK whose effect is checked after RunModal returns.
        ExpectEnterPressesOnlyTheFocusedButton(shown, shown.Edit2);
    });
    // Exact comparison works here: level 100 divided by 100 gives 1.0 again, so neither opening
    // nor OK shifts the defaults.
    EXPECT_EQ(Ambient(), ambient);
    EXPECT_EQ(Vector(), vector);
}

// Opening moves each bar to 255 - component x 100 and stores back what the
// bar shows; a component at 2.55 or above leaves its bar at the top and keeps
// its value. Cancel undoes none of it.
TEST_F(LightEditor, OpeningStoresTheAmbientColourAsTheBarsShowIt)
{
    form.hide();
    // 0.333 gives 33.3, rounded to level 33, so the bar goes to 222 and 0.33 is stored. -0.5 gives
    // -50, which the bar limits to position 255, level 0, and 0.0 is stored. 3.0 asks for position
    // 0, where a new bar already stands, so nothing changes and nothing is stored.
    SceneSettings.LightAmbient[0] = 0.333f;
    SceneSettings.LightAmbient[1] = -0.5f;
    SceneSettings.LightAmbient[2] = 3.0f;
    // No control shows the fourth component. An odd value here proves that storing the colours
    // leaves it alone.
    SceneSettings.LightAmbient[3] = 0.75f;
    RunModal(vorn::ShowLightEditor, QStringLiteral("frmLightEditor"), [](QDialog &dialog) {
        auto &shown = static_cast<TfrmLightEditor &>(dialog);
        EXPECT_EQ(shown.Edit4->text(), QStringLiteral("33"));
        EXPECT_EQ(shown.ScrollBar1->value(), 222);
        EXPECT_EQ(shown.Edit5->text(), QStringLiteral("0"));
        EXPECT_EQ(shown.ScrollBar2->value(), 255);
        // The box shows the bar's limit, 255, while the setting behind it still holds 3.0.
        EXPECT_EQ(shown.Edit6->text(), QStringLiteral("255"));
        EXPECT_EQ(shown.ScrollBar3->value(), 0);
        shown.cmdCancel->click();
    });
    EXPECT_EQ(Ambient(), (Floats{0.33f, 0.0f, 3.0f, 0.75f}));
}

// Works on the fixture's form directly, without a modal loop, so the settings can be read between
// single mouse and key events.
TEST_F(LightEditor, BarsAndPresetsStoreAtOnceAndCancelKeepsIt)
{
    // Dragging the red thumb to the top stores red before the button is let go.
    QStyleOptionSlider option;
    // The bar's own initStyleOption is protected, so the option is filled by hand. The style
    // computes the thumb's rectangle from these fields, and a field that differs from the bar
    // would put the press beside the thumb.
    option.initFrom(form.ScrollBar1);
    option.orientation = Qt::Vertical;
    option.minimum = form.ScrollBar1->minimum();
    option.maximum = form.ScrollBar1->maximum();
    option.sliderPosition = option.sliderValue = form.ScrollBar1->value();
    option.pageStep = form.ScrollBar1->pageStep();
    option.singleStep = form.ScrollBar1->singleStep();
    // The press has to land on the thumb itself. In the trough it would page the bar instead of
    // starting a drag.
    const QPoint thumb = form.ScrollBar1->style()
                             ->subControlRect(QStyle::CC_ScrollBar, &option,
                                              QStyle::SC_ScrollBarSlider, form.ScrollBar1)
                             .center();
    QTest::mousePress(form.ScrollBar1, Qt::LeftButton, {}, thumb);
    // How far 30 pixels move the bar depends on the style, so the next checks only ask for a
    // smaller position and for text and setting that agree with it.
    QTest::mouseMove(form.ScrollBar1, QPoint(thumb.x(), thumb.y() - 30));
    EXPECT_LT(form.ScrollBar1->value(), 155);
    EXPECT_EQ(form.Edit4->text().toInt(), 255 - form.ScrollBar1->value());
    // The division is done in double and then narrowed to float, the same steps that give the
    // stored value, so the two can be compared exactly.
    EXPECT_EQ(SceneSettings.LightAmbient[0], float((255 - form.ScrollBar1->value()) / 100.0));
    // A point far above the bar pushes the thumb to its limit: position 0, level 255, component
    // 2.55.
    QTest::mouseMove(form.ScrollBar1, QPoint(thumb.x(), -200));
    EXPECT_EQ(form.Edit4->text(), QStringLiteral("255"));
    EXPECT_EQ(SceneSettings.LightAmbient[0], 2.55f);
    QTest::mouseRelease(form.ScrollBar1, Qt::LeftButton, {}, QPoint(thumb.x(), -200));

    form.ScrollBar1->setFocus();
    // Down raises the position from 0 to 1, and since the bar is inverted the level falls to 254.
    QTest::keyClick(form.ScrollBar1, Qt::Key_Down);
    EXPECT_EQ(form.Edit4->text(), QStringLiteral("254"));
    EXPECT_EQ(SceneSettings.LightAmbient[0], 2.54f);
    // A click on the bottom arrow of the green bar steps it one down.
    const QRect bar = form.ScrollBar2->rect();
    // Three pixels above the lower edge lies inside the arrow button. The bar goes from 155 to
    // 156, which is level 99 and component 0.99.
    QTest::mouseClick(form.ScrollBar2, Qt::LeftButton, {},
                      QPoint(bar.center().x(), bar.bottom() - 3));
    EXPECT_EQ(form.Edit5->text(), QStringLiteral("99"));
    EXPECT_EQ(SceneSettings.LightAmbient[1], 0.99f);

    // In each row text and position add up to 255, and the component is the text divided by 100:
    // gray is 127, 128 and 1.27.
    const struct {
        QPushButton *button;
        const char *text;
        int position;
        float component;
    } presets[] = {{form.cmdGray, "127", 128, 1.27f},
                   {form.cmdWhite, "255", 0, 2.55f},
                   {form.cmdBlack, "0", 255, 0.0f}};
    for (const auto &preset : presets) {
        SCOPED_TRACE(preset.text);
        preset.button->click();
        // A preset has to move all three channels, so each pair is checked against the same row.
        for (const auto &[text, position] : Colours()) {
            EXPECT_EQ(text, QString::fromLatin1(preset.text));
            EXPECT_EQ(position, preset.position);
        }
        EXPECT_EQ(Ambient(), (Floats{preset.component, preset.component, preset.component, 1}));
    }
    // The loop ends on black. Gray gives Cancel a colour that is neither the default nor an
    // extreme, so a reset to either would be noticed.
    form.cmdGray->click();
    form.cmdCancel->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Ambient(), (Floats{1.27f, 1.27f, 1.27f, 1}));
    EXPECT_EQ(Vector(), (Floats{1, 1, 1, 0}));
}

TEST_F(LightEditor, OutOfRangeTextIsReplacedByTheLimitUnlessTheBarAlreadyStandsThere)
{
    // Pasted, not typed, so the box changes once. Typing would pass through 3 and 30 and move the
    // bar on the way. The bar goes from 155 to 0, and that move rewrites the text as 255.
    Paste(form.Edit4, QStringLiteral("300"));
    EXPECT_EQ(form.Edit4->text(), QStringLiteral("255"));
    EXPECT_EQ(form.ScrollBar1->value(), 0);
    EXPECT_EQ(SceneSettings.LightAmbient[0], 2.55f);

    SceneSettings.LightAmbient[0] = 2.0f; // shows that nothing is stored next
    // The bar is already at 0, so it reports no change, and without a change neither the text nor
    // the setting is written.
    Paste(form.Edit4, QStringLiteral("300"));
    EXPECT_EQ(form.Edit4->text(), QStringLiteral("300"));
    EXPECT_EQ(SceneSettings.LightAmbient[0], 2.0f);
    // OK reads the text and not the bar: 300 / 100 = 3.0, a value the bar itself cannot reach.
    form.cmdOK->click();
    EXPECT_EQ(SceneSettings.LightAmbient[0], 3.0f);
}

TEST_F(LightEditor, TextThatIsNotAnIntegerReportsAndLeavesBarAndComponent)
{
    // Has to exist before the first bad text is typed. The error box is modal, and it is this
    // object's timer that closes it.
    ErrorBoxCloser boxes;
    // Deleting the selected text is one change, to an empty string, and so gives one error box.
    Type(form.Edit4, QString());
    // Typing goes through "-", which is reported, and then "-5", which is an integer and moves the
    // bar from 155 to 255. Hence two boxes in total and not three.
    Type(form.Edit4, QStringLiteral("-5"));
    EXPECT_EQ(boxes.Texts(), (std::vector<QString>{
                                 QStringLiteral("'' is not a valid integer value."),
                                 QStringLiteral("'-' is not a valid integer value."),
                             }));
    // -5 moved the bar to the bottom, which rewrote the text.
    EXPECT_EQ(form.Edit4->text(), QStringLiteral("0"));
    EXPECT_EQ(form.ScrollBar1->value(), 255);
    EXPECT_EQ(SceneSettings.LightAmbient[0], 0.0f);

    // With the bar already at the bottom, -5 stands and OK stores it.
    Type(form.Edit4, QStringLiteral("-5"));
    EXPECT_EQ(form.Edit4->text(), QStringLiteral("-5"));
    Type(form.Edit5, QStringLiteral("x"));
    // Only the last box is looked at, because typing -5 a second time has reported "-" once more.
    EXPECT_EQ(boxes.seen.back().text, QStringLiteral("'x' is not a valid integer value."));
    EXPECT_EQ(form.ScrollBar2->value(), 155);
    EXPECT_EQ(SceneSettings.LightAmbient[1], 1.0f);
    // Emptied so that the next check sees only the box that OK raises.
    boxes.seen.clear();

    // OK stops at green: red is stored, blue and the vector are not.
    Type(form.Edit1, QStringLiteral("7"));
    // OK stores each component as soon as its text is read, so an error in the middle leaves the
    // earlier ones changed. The 7 in Edit1 is a valid number, and its absence from the vector
    // shows that OK never got that far.
    form.cmdOK->click();
    EXPECT_EQ(boxes.Texts(),
              (std::vector<QString>{QStringLiteral("'x' is not a valid integer value.")}));
    EXPECT_TRUE(form.isVisible());
    // Red is -5 / 100 = -0.05: OK stores the text's value without limiting it to the bar's range.
    EXPECT_EQ(Ambient(), (Floats{-0.05f, 1, 1, 1}));
    EXPECT_EQ(Vector(), (Floats{1, 1, 1, 0}));
}

// The vector boxes are read only by OK. Typing -2E40 passes through "-2E", which is no number, yet
// the only box expected in this test is the one OK raises for Edit3.
TEST_F(LightEditor, OkStoresTheVectorAsFloatsInOrder)
{
    ErrorBoxCloser boxes;
    Type(form.Edit1, QStringLiteral("0.3"));
    // -2E40 is a valid double but lies beyond the float range of about 3.4E38, so it is stored as
    // minus infinity.
    Type(form.Edit2, QStringLiteral("-2E40"));
    Type(form.Edit3, QStringLiteral("1,5"));
    form.cmdWhite->click();
    form.cmdOK->click();
    EXPECT_EQ(boxes.Texts(),
              (std::vector<QString>{QStringLiteral("'1,5' is not a valid floating point value.")}));
    // X and Y were stored before Z failed, and Z keeps its default of 1.
    EXPECT_EQ(Vector(), (Floats{0.3f, -INFINITY, 1, 0}));
    // Blanks around a number are accepted.
    Type(form.Edit3, QStringLiteral("  1.5 "));
    form.cmdOK->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Vector(), (Floats{0.3f, -INFINITY, 1.5f, 0}));
    EXPECT_EQ(Ambient(), (Floats{2.55f, 2.55f, 2.55f, 1}));

    // A fresh form shows what was really stored. 0.3 as a float, widened to double and written
    // with 15 digits, is 0.300000011920929, and the infinity appears as -INF.
    TfrmLightEditor again;
    again.FillFromSettings();
    EXPECT_EQ(again.Edit1->text(), QStringLiteral("0.300000011920929"));
    EXPECT_EQ(again.Edit2->text(), QStringLiteral("-INF"));
    EXPECT_EQ(again.Edit3->text(), QStringLiteral("1.5"));
}

} // namespace
