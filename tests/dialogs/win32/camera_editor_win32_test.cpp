// The Win32 camera editor under Wine, driven by real input: its layout
// against the control table, the opening, the coupled angle controls, OK's
// store order, the error box and the ways of closing.
#include "dialogs/editor_tables.h"
#include "dialogs/editors.h"
#include "dialogs/show_editor.h"
#include "dialogs/win32/camera_editor.h"
#include "editor_checks.h"
#include "scene/scene_settings.h"
#include "support/win32/input_driver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

using vorn::CameraEditorTable;
using vorn::SceneSettings;
using vorn::test::InputSession;
using vorn::test::PositionOf;
using vorn::test::WindowText;
using vorn::test::WaitHidden;

namespace {

// Camera lists the settings in the order in which OK stores them, and Texts lists the boxes in the
// same order. A store that stopped halfway therefore shows as new values up to one index and old
// values from there on.
class CameraEditor
    : public editortest::EditorTest<vorn::CameraEditorTable, vorn::ShowCameraEditor> {
  protected:
    // The nine settings the form edits, in OK's store order.
    static std::vector<double> Camera()
    {
        const auto &s = SceneSettings;
        return {s.StationPoint.X, s.StationPoint.Y, s.StationPoint.Z, s.ViewPoint.X, s.ViewPoint.Y,
                s.ViewPoint.Z,    s.NearPlane,      s.FarPlane,       s.ViewAngle};
    }

    // Edit1 to Edit3 hold the station point, Edit4 to Edit6 the view point, Edit7 and Edit8 the
    // near and far planes, and Edit9 the view angle.
    static std::vector<std::wstring> Texts(HWND form)
    {
        std::vector<std::wstring> texts;
        for (const char *name :
             {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9"})
            texts.push_back(WindowText(Control(form, name)));
        return texts;
    }
};

// Checks the window against the table the form is built from, and then a few controls against
// numbers written out here, since a wrong entry in the table would agree with itself.
TEST_F(CameraEditor, IsBuiltFromItsControlTable)
{
    vorn::TfrmCameraEditor form;
    HWND window = form.Handle();
    editortest::ExpectBuiltFromTable(window, CameraEditorTable);
    // A few rows as the form's description gives them, on the form's client
    // area: a control in a group box sits at the box's offset.
    const struct {
        const char *name;
        RECT rect;
    } rows[] = {
        {"cmdOK", {96, 216, 96 + 65, 216 + 25}},
        {"Edit5", {168 + 32, 8 + 40, 168 + 32 + 113, 8 + 40 + 21}},
        {"ScrollBar1", {8 + 160, 112 + 16, 8 + 160 + 145, 112 + 16 + 17}},
        {"Edit8", {8 + 192, 160 + 16, 8 + 192 + 113, 160 + 16 + 21}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        RECT rect{};
        GetWindowRect(Control(window, row.name), &rect);
        // GetWindowRect answers in screen coordinates. The rectangle is converted as its two
        // corner points into the form's client area, where Edit5 must begin at (168 + 32, 8 + 40)
        // = (200, 48).
        MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT *>(&rect), 2);
        EXPECT_TRUE(EqualRect(&rect, &row.rect));
    }
    editortest::ExpectCaptionAndClientSize(window, L"Camera Editor", 326, 249);
    editortest::ExpectLabelsClearOfNeighbours(window, CameraEditorTable);
    // The bar is the last stop, directly after Edit9, the box it is coupled with.
    editortest::ExpectTabOrder(window, CameraEditorTable,
                               {"cmdOK", "cmdCancel", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5",
                                "Edit6", "Edit7", "Edit8", "Edit9", "ScrollBar1"});
}

TEST_F(CameraEditor, ShowsTheFaceColourInsideItsGroupBoxes)
{
    ExpectShownGroupBoxesShowTheFaceColour();
}

// Enter is tried twice, in Edit1 and on OK, and only the second may close the form.
TEST_F(CameraEditor, OpensCentredWithTheDefaultsAndEnterActsOnlyOnTheFocusedButton)
{
    const std::vector<double> before = Camera();
    ASSERT_TRUE(Show([](InputSession &input) {
        HWND form = input.Window();
        EXPECT_EQ(Texts(form), (std::vector<std::wstring>{L"2500", L"2500", L"1000", L"0", L"0",
                                                          L"0", L"1", L"10000", L"60"}));
        EXPECT_EQ(PositionOf(Control(form, "ScrollBar1")), 60);
        RECT outer{};
        GetWindowRect(form, &outer);
        // The outer rectangle includes frame and title bar, and the size is that of the primary
        // screen. Halving in integers as here avoids a difference of one pixel.
        EXPECT_EQ(outer.left, (GetSystemMetrics(SM_CXSCREEN) - (outer.right - outer.left)) / 2);
        EXPECT_EQ(outer.top, (GetSystemMetrics(SM_CYSCREEN) - (outer.bottom - outer.top)) / 2);

        // Tab walks on from OK; Enter in an edit box presses nothing.
        input.Key(VK_TAB);
        EXPECT_EQ(input.Focus(), Control(form, "cmdCancel"));
        input.Key(VK_TAB);
        EXPECT_EQ(input.Focus(), Control(form, "Edit1"));
        input.Key(VK_RETURN);
        EXPECT_TRUE(IsWindowVisible(form));
        // Two steps back lead from Edit1 over cmdCancel to cmdOK.
        input.Key(VK_TAB, {VK_SHIFT});
        input.Key(VK_TAB, {VK_SHIFT});
        EXPECT_EQ(input.Focus(), Control(form, "cmdOK"));
        input.Key(VK_RETURN);
        EXPECT_TRUE(WaitHidden(form));
    }));
    // The texts of the defaults read back as exactly the same doubles, so an unchanged form
    // changes nothing.
    EXPECT_EQ(Camera(), before);
}

// A text moves the bar, and a bar that has moved writes the text. The exchange ends as soon as the
// bar is already where the text wants it, because then it reports no change.
TEST_F(CameraEditor, AngleControlsWriteEachOtherUntilTheySettle)
{
    ASSERT_TRUE(Show([](InputSession &input) {
        HWND form = input.Window();
        HWND edit = Control(form, "Edit9"), bar = Control(form, "ScrollBar1");
        // Typed, 1, 15 and 150 move the bar; 150 is beyond it and replaced.
        input.Retype(edit, L"150");
        // 150 is limited to 100. The bar moves there from 15 and writes its position over the
        // text.
        EXPECT_EQ(PositionOf(bar), 100);
        EXPECT_EQ(WindowText(edit), L"100");
        // With the bar already at 100 a pasted 150 moves nothing and stays.
        input.SelectAll();
        input.Paste(L"150");
        EXPECT_EQ(WindowText(edit), L"150");
        EXPECT_EQ(PositionOf(bar), 100);

        // 4 and then 42 both lie within the bar's range, so each only moves the bar and the text
        // stays as typed.
        input.Retype(edit, L"42");
        EXPECT_EQ(PositionOf(bar), 42);
        input.Key(VK_TAB);
        EXPECT_EQ(input.Focus(), bar);
        input.Key(VK_RIGHT);
        EXPECT_EQ(WindowText(edit), L"43");
        input.Key(VK_LEFT);
        input.Key(VK_LEFT);
        EXPECT_EQ(WindowText(edit), L"41");
        // The bar's range starts at 1, so Home gives an angle of 1 and not 0.
        input.Key(VK_HOME);
        EXPECT_EQ(WindowText(edit), L"1");
        EXPECT_EQ(PositionOf(bar), 1);

        // The right arrow steps by 1, and so does a click in the trough.
        RECT rect{};
        GetClientRect(bar, &rect);
        const int middle = rect.bottom / 2;
        // Three pixels from the right edge lies on the arrow button.
        input.Click(bar, POINT{rect.right - 3, middle});
        EXPECT_EQ(WindowText(edit), L"2");
        // The thumb is still near the left end, so a point 40 pixels from the right edge is beyond
        // both thumb and arrow and pages by 1.
        input.Click(bar, POINT{rect.right - 40, middle});
        EXPECT_EQ(WindowText(edit), L"3");
        // Dragging the thumb, the box follows the bar.
        const int arrow = GetSystemMetrics(SM_CXHSCROLL), thumb = GetSystemMetrics(SM_CXHTHUMB);
        // The left edge of the thumb at position 3 in the range 1 to 100. With a bar 145 wide and
        // arrows and thumb 17 wide, the thumb can travel 145 - 34 - 17 = 94 pixels, and 94 * 2 /
        // 99 = 1 puts it at 18. The multiplication has to come first, since 2 / 99 in integers is
        // 0.
        const int thumbAt = arrow + (rect.right - 2 * arrow - thumb) * (3 - 1) / (100 - 1);
        input.Drag(bar, POINT{thumbAt + thumb / 2, middle}, POINT{rect.right - arrow - 2, middle});
        // The exact end position depends on the system's metrics. What counts is that the bar went
        // far and that the text agrees with it.
        EXPECT_GT(PositionOf(bar), 50);
        EXPECT_EQ(WindowText(edit), std::to_wstring(PositionOf(bar)));
    }));
}

// Two readings of the same box meet here: while it is being edited the text has to be an integer
// for the bar, but OK reads it as a floating point number.
TEST_F(CameraEditor, TypedDecimalAngleShowsTheIntegerErrorAndOkStoresIt)
{
    SceneSettings.ViewAngle = 45;
    const editortest::RecordingSink sink;
    ASSERT_TRUE(Show([](InputSession &input) {
        HWND form = input.Window();
        HWND edit = Control(form, "Edit9");
        input.Retype(edit, L"45.5");
        // 4 and 45 are integers and move the bar. "45." and "45.5" are not, and each raises a box.
        ASSERT_EQ(input.Boxes().size(), 2u);
        // What the box shows is the user's, not queued for the host.
        EXPECT_TRUE(editortest::RecordingSink::Seen().empty());
        EXPECT_EQ(input.Boxes()[0].text, L"'45.' is not a valid integer value.");
        EXPECT_EQ(input.Boxes()[1].text, L"'45.5' is not a valid integer value.");
        EXPECT_EQ(input.Boxes()[1].title, L"camera_editor_win32_test");
        EXPECT_TRUE(IsWindowVisible(form));
        EXPECT_EQ(WindowText(edit), L"45.5");
        // The bar stays at the last integer it was given.
        EXPECT_EQ(PositionOf(Control(form, "ScrollBar1")), 45);
        // The box gave the focus back to the edit box it came from.
        EXPECT_TRUE(input.WaitForFocus(edit));
        input.Click(Control(form, "cmdOK"));
        EXPECT_TRUE(WaitHidden(form));
    }));
    // 45.5 has an exact binary form, so plain equality holds.
    EXPECT_EQ(SceneSettings.ViewAngle, 45.5);
}

// The decimal boxes are read only when OK is pressed, one after the other, and each value is
// stored before the next text is read.
TEST_F(CameraEditor, OkStopsAtTheFirstTextThatIsNotANumber)
{
    ASSERT_TRUE(Show([&](InputSession &input) {
        HWND form = input.Window();
        int n = 1;
        // Edit5 is left out and gets the bad text below, so the others receive 11, 22, 33, 44 and
        // then 55, 66, 77.
        for (const char *name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit6", "Edit7", "Edit8"})
            input.Retype(Control(form, name), std::to_wstring(n++ * 11));
        input.Retype(Control(form, "Edit9"), L"30");
        input.Retype(Control(form, "Edit5"), L"1.5.3");
        // 1.5.3 is accepted without a box while it is typed.
        EXPECT_TRUE(input.Boxes().empty());
        input.Click(Control(form, "cmdOK"));
        EXPECT_TRUE(input.CloseBox());
        ASSERT_EQ(input.Boxes().size(), 1u);
        EXPECT_EQ(input.Boxes()[0].text, L"'1.5.3' is not a valid floating point value.");
        EXPECT_TRUE(IsWindowVisible(form));
        // The four values before Edit5 are new. From Edit5 on the defaults remain, although the
        // later boxes hold valid numbers.
        EXPECT_EQ(Camera(), (std::vector<double>{11, 22, 33, 44, 0, 0, 1, 10000, 60}));

        // Corrected, the same OK stores everything and closes.
        input.Retype(Control(form, "Edit5"), L" -2.5E1 ");
        input.Click(Control(form, "cmdOK"));
        EXPECT_TRUE(WaitHidden(form));
    }));
    // Blanks and an exponent are accepted in Edit5, and -2.5E1 is stored as -25.
    EXPECT_EQ(Camera(), (std::vector<double>{11, 22, 33, 44, -25, 55, 66, 77, 30}));
}

// Every way of closing is tried on a changed form, since an unchanged one could not show whether
// something was stored.
TEST_F(CameraEditor, CancelEscapeAndTheCloseBoxStoreNothing)
{
    const std::vector<double> before = Camera();
    // The last one is Alt+F4, which asks the window to close just as the button in its title bar
    // does.
    const std::function<void(InputSession &)> closers[] = {
        [](InputSession &input) { input.Click(Control(input.Window(), "cmdCancel")); },
        [](InputSession &input) { input.Key(VK_ESCAPE); },
        [](InputSession &input) { input.Key(VK_F4, {VK_MENU}); },
    };
    for (const auto &close : closers) {
        // Each round opens the form anew, so it starts from the settings and not from the texts
        // the previous round typed.
        ASSERT_TRUE(Show([&](InputSession &input) {
            SCOPED_TRACE(&close - closers); // the script runs on a thread of its own
            HWND form = input.Window();
            for (const char *name : {"Edit1", "Edit5", "Edit7", "Edit8"})
                input.Retype(Control(form, name), L"5");
            input.Retype(Control(form, "Edit9"), L"90");
            close(input);
            EXPECT_TRUE(WaitHidden(form));
        }));
        EXPECT_EQ(Camera(), before);
    }
}

// A modal loop that meets WM_QUIT must end the form and still leave the quit for the host's own
// loop, which would otherwise go on running.
TEST_F(CameraEditor, ModalDisablesTheThreadsOtherWindowsAndPassesQuitOn)
{
    // Created on the thread that opens the editor, because the check is about the other windows of
    // that same thread.
    HWND other = CreateWindowExW(0, L"STATIC", L"host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200,
                                 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(other, nullptr);
    const std::vector<double> before = Camera();
    ASSERT_TRUE(Show([&](InputSession &input) {
        EXPECT_FALSE(IsWindowEnabled(other));
        input.Retype(Control(input.Window(), "Edit1"), L"7");
        // PostQuitMessage reaches only the calling thread, and the script runs on another one than
        // the form. The message is therefore posted to the form's thread, with 3 as the exit code.
        PostThreadMessageW(GetWindowThreadProcessId(input.Window(), nullptr), WM_QUIT, 3, 0);
        EXPECT_TRUE(WaitHidden(input.Window()));
    }));
    EXPECT_TRUE(IsWindowEnabled(other));
    // The 7 typed into Edit1 is dropped: a quit closes the form without storing.
    EXPECT_EQ(Camera(), before);
    MSG msg{};
    // Checks that the quit is in the queue again with its exit code, and also takes it out, so
    // that no later message loop on this thread ends at once.
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 3u);
    DestroyWindow(other);
}

// The separator is needed in both directions, when a setting is written into a box and when OK
// reads the text back.
TEST_F(CameraEditor, UsesTheUserLocalesDecimalSeparatorBothWays)
{
    wchar_t saved[8] = {};
    // The locale setting belongs to the user and outlives this process, so the old separator is
    // kept and written back after the form has closed.
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved, 8);
    ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L","));
    SceneSettings.NearPlane = 0.25;
    ASSERT_TRUE(Show([](InputSession &input) {
        HWND form = input.Window();
        // 0.25 is written with the comma as soon as the form opens.
        EXPECT_EQ(WindowText(Control(form, "Edit7")), L"0,25");
        input.Retype(Control(form, "Edit1"), L"1.5");
        // With a comma as separator, 1.5 is not a number. The same digits with a comma are then
        // accepted, and the form closes.
        input.Click(Control(form, "cmdOK"));
        EXPECT_TRUE(input.CloseBox());
        input.Retype(Control(form, "Edit1"), L"1,5");
        input.Click(Control(form, "cmdOK"));
        EXPECT_TRUE(WaitHidden(form));
        ASSERT_EQ(input.Boxes().size(), 1u);
        EXPECT_EQ(input.Boxes()[0].text, L"'1.5' is not a valid floating point value.");
    }));
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved);
    EXPECT_EQ(SceneSettings.StationPoint.X, 1.5);
    // The text 0,25 was read back as the same number.
    EXPECT_EQ(SceneSettings.NearPlane, 0.25);
}

// The editors belong to the GUI thread, the thread of the library's first
// window; from any other thread the call returns at once and shows nothing.
TEST_F(CameraEditor, FromAnotherThreadShowsNothing)
{
    {
        // Building one form here makes this thread the GUI thread, even when the test runs alone.
        // That the form is destroyed again at once does not change this.
        vorn::TfrmCameraEditor first;
    }
    SceneSettings.ViewAngle = 45.3;
    // The one rule both front ends ask.
    EXPECT_TRUE(vorn::EditorMayOpen());
    bool elsewhere = true;
    // Starts as true, so only an answer given on the other thread can make the check pass. The
    // join comes before the read, so the two threads never touch the variable at the same time.
    std::thread([&] { elsewhere = vorn::EditorMayOpen(); }).join();
    EXPECT_FALSE(elsewhere);
    std::thread other(vorn::ShowCameraEditor);
    // Returns only if the call does. An editor opened on that thread would wait for input that
    // nobody sends.
    other.join();
    EXPECT_EQ(vorn::test::FindThreadWindow(GetCurrentThreadId(), L"TfrmCameraEditor"), nullptr);
    // An editor storing its bar's position would leave 45 here, so the fraction shows that the
    // setting was not touched.
    EXPECT_EQ(SceneSettings.ViewAngle, 45.3);
}

} // namespace
