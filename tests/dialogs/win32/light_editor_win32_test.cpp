// The Win32 light editor under Wine, driven by real input: its layout
// against the control table, the opening, the live ambient colour that
// Cancel keeps, the presets, out-of-range and bad texts, and OK's order.
#include "dialogs/editor_tables.h"
#include "dialogs/editors.h"
#include "dialogs/win32/light_editor.h"
#include "editor_checks.h"
#include "scene/scene_settings.h"
#include "support/win32/input_driver.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

using vorn::LightEditorTable;
using vorn::SceneSettings;
using vorn::test::InputSession;
using vorn::test::PositionOf;
using vorn::test::WindowText;
using vorn::test::WaitHidden;

namespace {

class LightEditor : public editortest::EditorTest<vorn::LightEditorTable, vorn::ShowLightEditor> {
  protected:
    static std::array<float, 4> Ambient()
    {
        const float *a = SceneSettings.LightAmbient;
        return {a[0], a[1], a[2], a[3]};
    }

    static std::array<std::wstring, 3> ColourTexts(HWND form)
    {
        return {WindowText(Control(form, "Edit4")), WindowText(Control(form, "Edit5")),
                WindowText(Control(form, "Edit6"))};
    }
};

TEST_F(LightEditor, IsBuiltFromItsControlTable)
{
    vorn::TfrmLightEditor form;
    HWND window = form.Handle();
    editortest::ExpectBuiltFromTable(window, LightEditorTable);
    editortest::ExpectCaptionAndClientSize(window, L"Light Editor", 211, 349);
    editortest::ExpectLabelsClearOfNeighbours(window, LightEditorTable);
    RECT edit3{};
    GetWindowRect(Control(window, "Edit3"), &edit3);
    MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT *>(&edit3), 2);
    const RECT expected{8 + 32, 8 + 64, 8 + 32 + 73, 8 + 64 + 21};
    EXPECT_TRUE(EqualRect(&edit3, &expected));
    editortest::ExpectTabOrder(window, LightEditorTable,
                               {"ScrollBar1", "ScrollBar2", "ScrollBar3", "Edit4", "Edit5", "Edit6",
                                "cmdOK", "cmdCancel", "Edit1", "Edit2", "Edit3", "cmdWhite",
                                "cmdBlack", "cmdGray"});
}

TEST_F(LightEditor, ShowsTheFaceColourInsideItsGroupBoxes)
{
    ExpectShownGroupBoxesShowTheFaceColour();
}

TEST_F(LightEditor, OpensWithTheDefaultsAndOkChangesNothing)
{
    const std::array<float, 4> ambient = Ambient();
    ASSERT_TRUE(Show([](InputSession &input) {
        HWND form = input.Window();
        for (const char *name : {"Edit1", "Edit2", "Edit3"})
            EXPECT_EQ(WindowText(Control(form, name)), L"1") << name;
        EXPECT_EQ(ColourTexts(form), (std::array<std::wstring, 3>{L"100", L"100", L"100"}));
        for (const char *name : {"ScrollBar1", "ScrollBar2", "ScrollBar3"})
            EXPECT_EQ(PositionOf(Control(form, name)), 155) << name;
        input.Click(Control(form, "cmdOK"));
        EXPECT_TRUE(WaitHidden(form));
    }));
    EXPECT_EQ(Ambient(), ambient);
    EXPECT_EQ(SceneSettings.LightVector[3], 0.0f);
}

TEST_F(LightEditor, BarsAndPresetsStoreAtOnceAndCancelKeepsIt)
{
    ASSERT_TRUE(Show([](InputSession &input) {
        HWND form = input.Window();
        // The red bar to the top by keyboard: 255, stored at once.
        input.Key(VK_HOME);
        EXPECT_EQ(WindowText(Control(form, "Edit4")), L"255");
        EXPECT_EQ(SceneSettings.LightAmbient[0], float(2.55));
        // The green bar dragged to the bottom: 0.
        HWND green = Control(form, "ScrollBar2");
        RECT rect{};
        GetClientRect(green, &rect);
        const int arrow = GetSystemMetrics(SM_CYVSCROLL), thumb = GetSystemMetrics(SM_CYVTHUMB);
        const int thumbAt = arrow + (rect.bottom - 2 * arrow - thumb) * 155 / 255;
        // Past the end, but near enough that the bar keeps the drag.
        input.Drag(green, POINT{rect.right / 2, thumbAt + thumb / 2},
                   POINT{rect.right / 2, rect.bottom + 20});
        EXPECT_EQ(PositionOf(green), 255);
        EXPECT_EQ(WindowText(Control(form, "Edit5")), L"0");
        EXPECT_EQ(SceneSettings.LightAmbient[1], 0.0f);
        // A click on the blue bar's down arrow: one level less.
        HWND blue = Control(form, "ScrollBar3");
        input.Click(blue, POINT{rect.right / 2, rect.bottom - 3});
        EXPECT_EQ(WindowText(Control(form, "Edit6")), L"99");
        EXPECT_EQ(SceneSettings.LightAmbient[2], float(0.99));

        input.Click(Control(form, "cmdGray"));
        EXPECT_EQ(ColourTexts(form), (std::array<std::wstring, 3>{L"127", L"127", L"127"}));
        input.Click(Control(form, "cmdCancel"));
        EXPECT_TRUE(WaitHidden(form));
    }));
    EXPECT_EQ(Ambient(), (std::array<float, 4>{1.27f, 1.27f, 1.27f, 1.0f}));
}

TEST_F(LightEditor, OutOfRangeAndBadTextsAsTheBarStands)
{
    ASSERT_TRUE(Show([](InputSession &input) {
        HWND form = input.Window();
        HWND edit = Control(form, "Edit4"), bar = Control(form, "ScrollBar1");
        // Pasted 300 with the bar below the top: the limit replaces it.
        input.Click(edit);
        input.SelectAll();
        input.Paste(L"300");
        EXPECT_EQ(WindowText(edit), L"255");
        EXPECT_EQ(SceneSettings.LightAmbient[0], float(2.55));
        // With the bar at the top, 2.0 stored by hand stays: nothing moves.
        SceneSettings.LightAmbient[0] = 2.0f;
        input.SelectAll();
        input.Paste(L"300");
        EXPECT_EQ(WindowText(edit), L"300");
        EXPECT_EQ(SceneSettings.LightAmbient[0], 2.0f);

        // Emptied, then a lone minus: each an integer error, nothing moves.
        input.Retype(edit, L"");
        input.Type(L"-");
        ASSERT_EQ(input.Boxes().size(), 2u);
        EXPECT_EQ(input.Boxes()[0].text, L"'' is not a valid integer value.");
        EXPECT_EQ(input.Boxes()[1].text, L"'-' is not a valid integer value.");
        EXPECT_EQ(PositionOf(bar), 0);
        EXPECT_EQ(SceneSettings.LightAmbient[0], 2.0f);
        // Completed to -5: the bar goes to the bottom and 0 replaces the text.
        EXPECT_TRUE(input.WaitForFocus(edit));
        input.Type(L"5");
        EXPECT_EQ(PositionOf(bar), 255);
        EXPECT_EQ(WindowText(edit), L"0");
        EXPECT_EQ(SceneSettings.LightAmbient[0], 0.0f);
    }));
}

TEST_F(LightEditor, OkStoresTheColourThenTheVectorAsFloats)
{
    ASSERT_TRUE(Show([](InputSession &input) {
        HWND form = input.Window();
        input.Retype(Control(form, "Edit1"), L"0.3");
        input.Retype(Control(form, "Edit2"), L"x");
        input.Click(Control(form, "cmdWhite"));
        input.Click(Control(form, "cmdOK"));
        EXPECT_TRUE(input.CloseBox());
        ASSERT_EQ(input.Boxes().size(), 1u);
        EXPECT_EQ(input.Boxes()[0].text, L"'x' is not a valid floating point value.");
        EXPECT_EQ(SceneSettings.LightVector[0], 0.3f);
        EXPECT_EQ(SceneSettings.LightVector[1], 1.0f);
        input.Retype(Control(form, "Edit2"), L"-2");
        input.Click(Control(form, "cmdOK"));
        EXPECT_TRUE(WaitHidden(form));
    }));
    EXPECT_EQ(Ambient(), (std::array<float, 4>{2.55f, 2.55f, 2.55f, 1.0f}));
    EXPECT_EQ(SceneSettings.LightVector[1], -2.0f);
    EXPECT_EQ(SceneSettings.LightVector[3], 0.0f);
    // At the next opening the 32-bit value shows as it is held.
    ASSERT_TRUE(Show([](InputSession &input) {
        EXPECT_EQ(WindowText(Control(input.Window(), "Edit1")), L"0.300000011920929");
    }));
}

} // namespace
