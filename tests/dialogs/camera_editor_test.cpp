// The camera editor on real widgets: its layout, the opening, the coupled
// angle controls, OK's store order and the ways of closing.
#include "dialogs/qt/camera_editor.h"
#include "dialogs/editors.h"
#include "support/qt/modal_driver.h"
#include "scene/scene_settings.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>

using namespace dialogtest;
using vorn::SceneSettings;
using vorn::TfrmCameraEditor;

namespace {

// Resets two kinds of global state around each test: the scene settings before it, and Qt's
// default locale after it, since one test switches that to German and the number texts of the
// others depend on it.
class CameraEditor : public ::testing::Test {
  protected:
    void SetUp() override { vorn::WriteSceneDefaults(); }
    void TearDown() override { QLocale::setDefault(m_locale); }

    // The nine settings the form edits, in OK's store order.
    static std::vector<double> Camera()
    {
        const auto &s = SceneSettings;
        return {s.StationPoint.X, s.StationPoint.Y, s.StationPoint.Z, s.ViewPoint.X, s.ViewPoint.Y,
                s.ViewPoint.Z,    s.NearPlane,      s.FarPlane,       s.ViewAngle};
    }

    // Lists the boxes in the same order as Camera() lists the settings: Edit1 to Edit3 station
    // point, Edit4 to Edit6 view point, Edit7 near, Edit8 far, Edit9 angle. Expected texts and
    // expected values can therefore be read side by side.
    static std::vector<QString> Texts(TfrmCameraEditor &form)
    {
        std::vector<QString> texts;
        for (QLineEdit *edit : {form.Edit1, form.Edit2, form.Edit3, form.Edit4, form.Edit5,
                                form.Edit6, form.Edit7, form.Edit8, form.Edit9})
            texts.push_back(edit->text());
        return texts;
    }

    // Builds the same type as Texts() returns, so that whole lists can be compared in one
    // expectation.
    static std::vector<QString> Strings(std::initializer_list<const char *> texts)
    {
        std::vector<QString> out;
        for (const char *text : texts)
            out.push_back(QString::fromUtf8(text));
        return out;
    }

  private:
    // A default-constructed QLocale takes the current default locale. The member is initialised
    // with the fixture, before the test body runs, so it holds the locale that TearDown has to put
    // back.
    QLocale m_locale;
};

TEST_F(CameraEditor, HasTheLayoutOfItsControlTable)
{
    TfrmCameraEditor form;
    EXPECT_EQ(form.objectName(), QStringLiteral("frmCameraEditor"));
    ExpectFixedDialog(form, QStringLiteral("Camera Editor"), QSize(326, 249));
    ExpectLabelsClearOfNeighbours(form);
    const char *form_ = "frmCameraEditor";
    // Rectangles are relative to the parent named in the row. Edit4 at (32, 16) in GroupBox2 at
    // (168, 8) therefore stands at (200, 24) on the form.
    ExpectControls(form,
                   {
                       {"cmdOK", "QPushButton", form_, QRect(96, 216, 65, 25), "OK"},
                       {"cmdCancel", "QPushButton", form_, QRect(168, 216, 65, 25), "Cancel"},
                       {"GroupBox1", "QGroupBox", form_, QRect(8, 8, 153, 97), "Station Point"},
                       {"Label1", "QLabel", "GroupBox1", QRect(8, 16, 7, 13), "X"},
                       {"Label2", "QLabel", "GroupBox1", QRect(8, 40, 7, 13), "Y"},
                       {"Label3", "QLabel", "GroupBox1", QRect(8, 64, 7, 13), "Z"},
                       {"Edit1", "QLineEdit", "GroupBox1", QRect(32, 16, 113, 21), nullptr},
                       {"Edit2", "QLineEdit", "GroupBox1", QRect(32, 40, 113, 21), nullptr},
                       {"Edit3", "QLineEdit", "GroupBox1", QRect(32, 64, 113, 21), nullptr},
                       {"GroupBox2", "QGroupBox", form_, QRect(168, 8, 153, 97), "Focal Point"},
                       {"Label4", "QLabel", "GroupBox2", QRect(8, 16, 7, 13), "X"},
                       {"Label5", "QLabel", "GroupBox2", QRect(8, 40, 7, 13), "Y"},
                       {"Label6", "QLabel", "GroupBox2", QRect(8, 64, 7, 13), "Z"},
                       {"Edit4", "QLineEdit", "GroupBox2", QRect(32, 16, 113, 21), nullptr},
                       {"Edit5", "QLineEdit", "GroupBox2", QRect(32, 40, 113, 21), nullptr},
                       {"Edit6", "QLineEdit", "GroupBox2", QRect(32, 64, 113, 21), nullptr},
                       {"GroupBox4", "QGroupBox", form_, QRect(8, 112, 313, 41), "View Angle"},
                       {"Label9", "QLabel", "GroupBox4", QRect(8, 16, 27, 13), "Angle"},
                       {"Edit9", "QLineEdit", "GroupBox4", QRect(48, 16, 105, 21), nullptr},
                       {"ScrollBar1", "QScrollBar", "GroupBox4", QRect(160, 16, 145, 17), nullptr},
                       {"GroupBox3", "QGroupBox", form_, QRect(8, 160, 313, 49), "Clipping Plane"},
                       {"Label7", "QLabel", "GroupBox3", QRect(8, 16, 23, 13), "Near"},
                       {"Label8", "QLabel", "GroupBox3", QRect(168, 16, 15, 13), "Far"},
                       {"Edit7", "QLineEdit", "GroupBox3", QRect(40, 16, 105, 21), nullptr},
                       {"Edit8", "QLineEdit", "GroupBox3", QRect(192, 16, 113, 21), nullptr},
                   });
    // Until FillFromSettings runs, each box shows its own control name as its text.
    EXPECT_EQ(Texts(form), Strings({"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7",
                                    "Edit8", "Edit9"}));
    ExpectScrollBar(form.ScrollBar1, Qt::Horizontal, 1, 100);
    // The angle controls come last, after the clipping planes Edit7 and Edit8, although their
    // group box lies above the clipping plane box on the form.
    ExpectTabOrder(form.cmdOK, {"cmdOK", "cmdCancel", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5",
                                "Edit6", "Edit7", "Edit8", "Edit9", "ScrollBar1"});
}

TEST_F(CameraEditor, OpensWithTheDefaultsCentredWithOkFocusedAndOkChangesNothing)
{
    const std::vector<double> before = Camera();
    RunModal(vorn::ShowCameraEditor, QStringLiteral("frmCameraEditor"), [](QDialog &dialog) {
        auto &form = static_cast<TfrmCameraEditor &>(dialog);
        EXPECT_EQ(Texts(form),
                  Strings({"2500", "2500", "1000", "0", "0", "0", "1", "10000", "60"}));
        EXPECT_EQ(form.ScrollBar1->value(), 60);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        EXPECT_EQ(QApplication::focusWidget(), form.cmdOK);
        // The centre is that of the whole primary screen, not of the area left free by task bars
        // or panels.
        EXPECT_EQ(form.frameGeometry().center(),
                  QGuiApplication::primaryScreen()->geometry().center());
        ExpectEnterPressesOnlyTheFocusedButton(form, form.Edit1);
    });
    // Compares the doubles exactly: the default values must survive being turned into text and
    // read back.
    EXPECT_EQ(Camera(), before);
}

// Opening rounds the angle halves to even and limits it to 1..100; OK at
// once stores what the angle box shows.
TEST_F(CameraEditor, OpensTheAngleRoundedAndLimited)
{
    // 60.5 goes down to 60 and 61.5 up to 62, each to the even neighbour. 1e300 fits no int, so
    // the limit has to apply before any conversion to one; NaN compares false with every bound and
    // must still end at 1.
    const struct {
        double angle;
        int shown;
    } cases[] = {{45.3, 45}, {60.5, 60}, {61.5, 62}, {100, 100},   {150, 100},
                 {0.3, 1},   {0, 1},     {-7, 1},    {1e300, 100}, {NAN, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.angle);
        SceneSettings.ViewAngle = c.angle;
        TfrmCameraEditor form;
        form.FillFromSettings();
        EXPECT_EQ(form.ScrollBar1->value(), c.shown);
        EXPECT_EQ(form.Edit9->text(), QString::number(c.shown));
        // OK reads the box and not the old setting, so 45.3 becomes 45 although the user edited
        // nothing.
        form.cmdOK->click();
        EXPECT_EQ(SceneSettings.ViewAngle, c.shown);
    }
}

TEST_F(CameraEditor, ShowsCoordinatesAsGeneralNumberTextAndOkRoundsThemTo15Digits)
{
    // Each row holds a setting, the text shown for it and the value OK reads back from that text.
    // 0.30000000000000004 shows as 0.3 at 15 digits and is stored as 0.3, so pressing OK can
    // change a setting nobody touched. The exponent has neither plus sign nor padding, and starts
    // to be used between 0.0001 and 0.00001.
    const struct {
        double value;
        const char *text;
        double stored;
    } cases[] = {{0.1, "0.1", 0.1},
                 {1e20, "1E20", 1e20},
                 {0.00001, "1E-5", 0.00001},
                 {0.0001, "0.0001", 0.0001},
                 {0.30000000000000004, "0.3", 0.3},
                 {-1234.5, "-1234.5", -1234.5},
                 // 15 digits of the largest double lie beyond it.
                 {DBL_MAX, "1.79769313486232E308", INFINITY},
                 {-DBL_MAX, "-1.79769313486232E308", -INFINITY}};
    ErrorBoxCloser boxes;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // A coordinate and a clipping plane get the same value, to show that both kinds of box
        // format and read numbers alike.
        SceneSettings.StationPoint.Y = c.value;
        SceneSettings.FarPlane = c.value;
        TfrmCameraEditor form;
        form.FillFromSettings();
        EXPECT_EQ(form.Edit2->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(form.Edit8->text(), QString::fromLatin1(c.text));
        form.cmdOK->click();
        EXPECT_EQ(SceneSettings.StationPoint.Y, c.stored);
        EXPECT_EQ(SceneSettings.FarPlane, c.stored);
    }
    // Text too large for a double is read as infinity and raises no error box.
    EXPECT_TRUE(boxes.seen.empty());
}

// Box and bar write to each other on change. The exchange ends because setting the bar to the
// position it already has reports no change.
TEST_F(CameraEditor, AngleControlsWriteEachOtherUntilTheySettle)
{
    TfrmCameraEditor form;
    form.FillFromSettings();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    // A pasted 150 moves the bar to its limit and is replaced by it...
    Paste(form.Edit9, QStringLiteral("150"));
    EXPECT_EQ(form.ScrollBar1->value(), 100);
    EXPECT_EQ(form.Edit9->text(), QStringLiteral("100"));
    // ...but with the bar already there nothing moves, and the text stays.
    Paste(form.Edit9, QStringLiteral("150"));
    EXPECT_EQ(form.ScrollBar1->value(), 100);
    EXPECT_EQ(form.Edit9->text(), QStringLiteral("150"));

    // A value within the range moves the bar to the same number, so the text the bar writes back
    // is the text already there.
    Type(form.Edit9, QStringLiteral("42"));
    EXPECT_EQ(form.ScrollBar1->value(), 42);
    form.ScrollBar1->setFocus();
    // Right adds one to 42. The two Left keys then go from 43 to 41, and Home goes to the bar's
    // minimum, which is 1 and not 0.
    QTest::keyClick(form.ScrollBar1, Qt::Key_Right);
    EXPECT_EQ(form.Edit9->text(), QStringLiteral("43"));
    QTest::keyClick(form.ScrollBar1, Qt::Key_Left);
    QTest::keyClick(form.ScrollBar1, Qt::Key_Left);
    EXPECT_EQ(form.Edit9->text(), QStringLiteral("41"));
    QTest::keyClick(form.ScrollBar1, Qt::Key_Home);
    EXPECT_EQ(form.Edit9->text(), QStringLiteral("1"));
    // A click on the right arrow steps once.
    const QRect bar = form.ScrollBar1->rect();
    // QRect::right() is the last column inside the bar, so three pixels less still lands on the
    // arrow button.
    QTest::mouseClick(form.ScrollBar1, Qt::LeftButton, {},
                      QPoint(bar.right() - 3, bar.center().y()));
    EXPECT_EQ(form.Edit9->text(), QStringLiteral("2"));
    EXPECT_EQ(form.ScrollBar1->value(), 2);
}

// The two readers of the box differ: the change handler that moves the bar accepts integers, while
// OK reads a floating point number. The same text is thus reported while typing and still stored.
TEST_F(CameraEditor, TypedDecimalAngleReportsTheIntegerMessageAndOkStoresIt)
{
    SceneSettings.ViewAngle = 45;
    ErrorBoxCloser boxes;
    RunModal(vorn::ShowCameraEditor, QStringLiteral("frmCameraEditor"), [&](QDialog &dialog) {
        auto &form = static_cast<TfrmCameraEditor &>(dialog);
        Type(form.Edit9, QStringLiteral("45.5"));
        // Stops the script here if no box came up, because back() on an empty list is undefined.
        // More than one keystroke may raise a box, so the last one is examined.
        ASSERT_FALSE(boxes.seen.empty());
        EXPECT_EQ(boxes.seen.back().text, QStringLiteral("'45.5' is not a valid integer value."));
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.Edit9->text(), QStringLiteral("45.5"));
        // The bar keeps the last integer it could read, the 45 typed before the decimal point.
        EXPECT_EQ(form.ScrollBar1->value(), 45);
        form.cmdOK->click();
    });
    EXPECT_EQ(SceneSettings.ViewAngle, 45.5);
}

TEST_F(CameraEditor, OkStopsAtTheFirstTextThatIsNotANumber)
{
    ErrorBoxCloser boxes;
    RunModal(vorn::ShowCameraEditor, QStringLiteral("frmCameraEditor"), [&](QDialog &dialog) {
        auto &form = static_cast<TfrmCameraEditor &>(dialog);
        int n = 1;
        // The list leaves out Edit5, so the multiples of 11 run 11 to 44 for Edit1 to Edit4 and go
        // on with 55, 66 and 77 for Edit6 to Edit8.
        for (QLineEdit *edit :
             {form.Edit1, form.Edit2, form.Edit3, form.Edit4, form.Edit6, form.Edit7, form.Edit8})
            Type(edit, QString::number(n++ * 11));
        Type(form.Edit9, QStringLiteral("30"));
        Type(form.Edit5, QStringLiteral("1.5.3"));
        form.cmdOK->click();
        // A count of one also shows that typing in the coordinate boxes checks nothing; an
        // unreadable number there is reported when OK is pressed.
        ASSERT_EQ(boxes.seen.size(), 1u);
        EXPECT_EQ(boxes.seen[0].text,
                  QStringLiteral("'1.5.3' is not a valid floating point value."));
        EXPECT_TRUE(form.isVisible());
        // Values are stored one by one, with no check of the whole form first. The four before
        // Edit5 are already in the settings; from Edit5 on the defaults remain, including the
        // angle, although 30 was typed for it.
        EXPECT_EQ(Camera(), (std::vector<double>{11, 22, 33, 44, 0, 0, 1, 10000, 60}));

        // Corrected, the same OK stores everything and closes.
        Type(form.Edit5, QStringLiteral(" -2.5E1 "));
        form.cmdOK->click();
        EXPECT_FALSE(form.isVisible());
    });
    EXPECT_EQ(Camera(), (std::vector<double>{11, 22, 33, 44, -25, 55, 66, 77, 30}));
}

TEST_F(CameraEditor, CancelEscapeAndTheCloseBoxStoreNothing)
{
    const std::vector<double> before = Camera();
    // The button, the Escape key and the window's close each get a dialog of their own, since each
    // one ends the dialog it is used on.
    const std::function<void(QDialog &)> closers[] = {
        [](QDialog &form) { Child<QPushButton>(form, "cmdCancel")->click(); },
        [](QDialog &form) { QTest::keyClick(Child<QLineEdit>(form, "Edit1"), Qt::Key_Escape); },
        [](QDialog &form) { form.close(); },
    };
    for (const auto &close : closers) {
        RunModal(vorn::ShowCameraEditor, QStringLiteral("frmCameraEditor"), [&](QDialog &dialog) {
            auto &form = static_cast<TfrmCameraEditor &>(dialog);
            for (QLineEdit *edit : {form.Edit1, form.Edit5, form.Edit7, form.Edit8})
                Type(edit, QStringLiteral("5"));
            // The angle box is coupled to the bar, so this also moves the bar to 90. Neither
            // change may reach the settings.
            Paste(form.Edit9, QStringLiteral("90"));
            close(form);
            EXPECT_FALSE(form.isVisible());
        });
        // The settings are not reset between rounds, so a value stored by one way of closing would
        // show here at once.
        EXPECT_EQ(Camera(), before);
    }
}

TEST_F(CameraEditor, UsesTheLocaleDecimalSeparatorBothWays)
{
    // The default locale has to change before the form is filled, so that writing and reading the
    // numbers both use the decimal comma. TearDown restores it.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    SceneSettings.NearPlane = 0.25;
    ErrorBoxCloser boxes;
    TfrmCameraEditor form;
    form.FillFromSettings();
    EXPECT_EQ(form.Edit7->text(), QStringLiteral("0,25"));
    Type(form.Edit1, QStringLiteral("1.5"));
    form.cmdOK->click();
    // The point is the German thousands separator, yet "1.5" is rejected and not read as 15. Edit1
    // is the first box OK reads, so nothing has been stored at this stage.
    EXPECT_EQ(boxes.Texts(),
              std::vector<QString>{QStringLiteral("'1.5' is not a valid floating point value.")});
    Type(form.Edit1, QStringLiteral("1,5"));
    form.cmdOK->click();
    EXPECT_EQ(SceneSettings.StationPoint.X, 1.5);
    // The untouched text "0,25" is read back with the comma. 0.25 has an exact binary form, so the
    // exact comparison is sound.
    EXPECT_EQ(SceneSettings.NearPlane, 0.25);
}

} // namespace
