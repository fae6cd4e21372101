// The Win32 background editor under Wine, driven by real input: its layout
// against the control table, the opening, presets and bars that change only
// the form until OK, out-of-range texts and the low eight bits OK stores.
#include "dialogs/editor_tables.h"
#include "dialogs/editors.h"
#include "dialogs/win32/background_editor.h"
#include "editor_checks.h"
#include "scene/scene_settings.h"
#include "support/win32/input_driver.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

using vorn::BackgroundEditorTable;
using vorn::SceneSettings;
using vorn::test::InputSession;
using vorn::test::PositionOf;
using vorn::test::WindowText;
using vorn::test::WaitHidden;

namespace {

using Colour = std::array<int, 3>;

// The base class is given the control table and the function that opens the editor. The helpers
// are static, so scripts can call them without capturing the fixture.
class BackgroundEditor
    : public editortest::EditorTest<vorn::BackgroundEditorTable, vorn::ShowBackgroundEditor> {
  protected:
    // The bytes are widened to int so that a failure prints numbers and not characters.
    static Colour Background()
    {
        const uint8_t *c = SceneSettings.BackgroundColor;
        return {c[0], c[1], c[2]};
    }

    static std::array<std::wstring, 3> Texts(HWND form)
    {
        return {WindowText(Control(form, "Edit4")), WindowText(Control(form, "Edit5")),
                WindowText(Control(form, "Edit6"))};
    }

    // The order is red, green, blue, the same as in Texts and Background, so the three can be
    // compared channel by channel.
    static Colour Bars(HWND form)
    {
        return {PositionOf(Control(form, "ScrollBar1")), PositionOf(Control(form, "ScrollBar2")),
                PositionOf(Control(form, "ScrollBar3"))};
    }
};

// Builds the form without opening it as a dialog. The window and its controls exist once the
// constructor has run, which is enough to measure them.
TEST_F(BackgroundEditor, IsBuiltFromItsControlTable)
{
    vorn::TfrmBackGroundEditor form;
    HWND window = form.Handle();
    editortest::ExpectBuiltFromTable(window, BackgroundEditorTable);
    editortest::ExpectCaptionAndClientSize(window, L"Background Color", 209, 247);
    editortest::ExpectLabelsClearOfNeighbours(window, BackgroundEditorTable);
    // Black comes before gray in the Tab order.
    editortest::ExpectTabOrder(window, BackgroundEditorTable,
                               {"ScrollBar1", "ScrollBar2", "ScrollBar3", "Edit4", "Edit5", "Edit6",
                                "cmdOK", "cmdCancel", "cmdWhite", "cmdBlack", "cmdGray"});
}

// The three bytes cover both ends and a value between them: 255 puts the bar at 0, 0 puts it at
// 255, and 64 puts it at 255 - 64 = 191.
TEST_F(BackgroundEditor, OpensWithEachByteAndItsInvertedBarAndTabWalksTheTable)
{
    SceneSettings.BackgroundColor[0] = 255;
    SceneSettings.BackgroundColor[1] = 0;
    SceneSettings.BackgroundColor[2] = 64;
    ASSERT_TRUE(Show([](InputSession &input) {
        HWND form = input.Window();
        EXPECT_EQ(Texts(form), (std::array<std::wstring, 3>{L"255", L"0", L"64"}));
        EXPECT_EQ(Bars(form), (Colour{0, 255, 191}));
        // The list starts at ScrollBar2 because the form opens with the focus on ScrollBar1. Six
        // Tabs end on cmdOK, which Space then presses.
        for (const char *name : {"ScrollBar2", "ScrollBar3", "Edit4", "Edit5", "Edit6", "cmdOK"}) {
            input.Key(VK_TAB);
            EXPECT_EQ(input.Focus(), Control(form, name)) << name;
        }
        input.Key(VK_SPACE);
        EXPECT_TRUE(WaitHidden(form));
    }));
    // OK with untouched texts stores the same bytes again.
    EXPECT_EQ(Background(), (Colour{255, 0, 64}));
}

// The form is shown twice: first it is left with Escape, which must store nothing, then with OK,
// which must store only the last preset.
TEST_F(BackgroundEditor, PresetsAndBarsChangeOnlyTheFormUntilOk)
{
    const Colour before = Background();
    ASSERT_TRUE(Show([&](InputSession &input) {
        HWND form = input.Window();
        input.Click(Control(form, "cmdWhite"));
        EXPECT_EQ(Texts(form), (std::array<std::wstring, 3>{L"255", L"255", L"255"}));
        EXPECT_EQ(Bars(form), (Colour{0, 0, 0}));
        input.TabTo(Control(form, "ScrollBar1"));
        // White has put the bar at 0. Down moves it to 1, and the text becomes 254.
        input.Key(VK_DOWN);
        EXPECT_EQ(WindowText(Control(form, "Edit4")), L"254");
        // Read while the form is still open: neither the preset nor the bar has reached the
        // setting.
        EXPECT_EQ(Background(), before);
        input.Key(VK_ESCAPE);
        EXPECT_TRUE(WaitHidden(form));
    }));
    EXPECT_EQ(Background(), before);
    ASSERT_TRUE(Show([](InputSession &input) {
        HWND form = input.Window();
        input.Click(Control(form, "cmdBlack"));
        EXPECT_EQ(Bars(form), (Colour{255, 255, 255}));
        // Black was chosen first and shows up in the bars, but only the white that stands when OK
        // is pressed is stored.
        input.Click(Control(form, "cmdWhite"));
        input.Click(Control(form, "cmdOK"));
        EXPECT_TRUE(WaitHidden(form));
    }));
    EXPECT_EQ(Background(), (Colour{255, 255, 255}));
}

// A text outside 0 to 255 is normally replaced when the bar moves. It stays only if the bar has no
// way left to go, and then OK cuts it down to a byte.
TEST_F(BackgroundEditor, OkStoresTheLowEightBitsOfTextsLeftStanding)
{
    ASSERT_TRUE(Show([](InputSession &input) {
        HWND form = input.Window();
        HWND red = Control(form, "Edit4"), green = Control(form, "Edit5");
        input.Click(red);
        input.SelectAll();
        // The first paste moves the bar from 128 to 0, and that move writes 255 into the box. The
        // second finds the bar at 0 already, so nothing rewrites the text.
        input.Paste(L"300");
        EXPECT_EQ(WindowText(red), L"255");
        input.SelectAll();
        input.Paste(L"300");
        EXPECT_EQ(WindowText(red), L"300");
        // -1 stays only while the bar already stands at the bottom.
        input.Retype(green, L"0");
        input.SelectAll();
        // Pasted in one piece, since a typed "-" alone is no integer and would raise the error
        // box.
        input.Paste(L"-1");
        EXPECT_EQ(WindowText(green), L"-1");
        input.Click(Control(form, "cmdOK"));
        EXPECT_TRUE(WaitHidden(form));
    }));
    // 300 keeps 300 - 256 = 44, -1 becomes 255, and blue still has its default of 127.
    EXPECT_EQ(Background(), (Colour{44, 255, 127}));
}

// Blue gets a valid new value, so finding the old one afterwards shows that OK stopped at green
// and did not merely skip it.
TEST_F(BackgroundEditor, OkStopsAtTheFirstTextThatIsNotAnInteger)
{
    ASSERT_TRUE(Show([](InputSession &input) {
        HWND form = input.Window();
        input.Retype(Control(form, "Edit4"), L"10");
        input.Retype(Control(form, "Edit5"), L"x");
        input.Retype(Control(form, "Edit6"), L"30");
        // Typing x has raised one box. The two numbers raise none, not even at their first digit.
        ASSERT_EQ(input.Boxes().size(), 1u);
        EXPECT_EQ(input.Boxes()[0].text, L"'x' is not a valid integer value.");
        input.Click(Control(form, "cmdOK"));
        // Pressing OK reads green's text again and raises a second box, which has to be closed
        // before the form can be used.
        EXPECT_TRUE(input.CloseBox());
        EXPECT_EQ(input.Boxes().back().text, L"'x' is not a valid integer value.");
        EXPECT_TRUE(IsWindowVisible(form));
        // Red was stored before green failed, while green and blue keep their default of 127.
        EXPECT_EQ(Background(), (Colour{10, 127, 127}));
    }));
    // Checked again after the form is gone: closing it does not take back the red already stored.
    EXPECT_EQ(Background(), (Colour{10, 127, 127}));
}

} // namespace
