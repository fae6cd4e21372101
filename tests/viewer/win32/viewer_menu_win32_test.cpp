// The viewer's context menu on Win32, driven with real input: where it
// opens, its items, and the commands that open no window of their own.
#include "viewer_host_fixture.h"

#include "vornviewer.h"

#include <cstdlib>
#include <string>

namespace vorn::test {
namespace {

using ViewerMenu = ViewerHost;

struct Item {
    std::wstring caption;
    UINT state; // MF_CHECKED, MF_POPUP
};

std::vector<Item> ItemsOf(HMENU menu)
{
    std::vector<Item> items;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t caption[64] = {};
        GetMenuStringW(menu, i, caption, 64, MF_BYPOSITION);
        const UINT state = GetMenuState(menu, i, MF_BYPOSITION);
        items.push_back({caption, state & (MF_CHECKED | MF_POPUP | MF_SEPARATOR | MF_GRAYED)});
    }
    return items;
}

// The menu a menu window shows.
HMENU MenuOf(HWND menuWindow)
{
    return reinterpret_cast<HMENU>(SendMessageW(menuWindow, MN_GETHMENU, 0, 0));
}

} // namespace

TEST_F(ViewerMenu, OpensCentredOnTheFrameCornerPlusTheClientPoint)
{
    // Client point (10, 20): the menu is centred on the frame's top-left
    // corner plus (10, 20), its top edge there, so it lies left of and above
    // the pointer by the frame and the caption.
    RECT frame;
    GetWindowRect(viewer, &frame);
    RECT menuRect = {};
    RunWhilePumping([&] {
        const POINT at = ClientToScreenPoint(10, 20);
        ClickAt(at.x, at.y, VK_RBUTTON);
        HWND menu = WaitForOwnWindow(L"#32768");
        ASSERT_NE(menu, nullptr);
        GetWindowRect(menu, &menuRect);
        Press(VK_ESCAPE);
        WaitUntil([&] { return !IsWindowVisible(menu); });
    });
    const int centre = (menuRect.left + menuRect.right) / 2;
    EXPECT_LE(std::abs(centre - (frame.left + 10)), 1) << menuRect.left << ".." << menuRect.right;
    EXPECT_EQ(menuRect.top, frame.top + 20);
    const POINT pointer = ClientToScreenPoint(10, 20);
    EXPECT_LT(menuRect.top, pointer.y);
}

TEST_F(ViewerMenu, HoldsTheItemsInOrderWithLightsCheckedAndTheSetupSubMenu)
{
    std::vector<Item> top, setup;
    RunWhilePumping([&] {
        const POINT at = ClientToScreenPoint(300, 200);
        ClickAt(at.x, at.y, VK_RBUTTON);
        HWND menu = WaitForOwnWindow(L"#32768");
        ASSERT_NE(menu, nullptr);
        HMENU handle = MenuOf(menu);
        top = ItemsOf(handle);
        setup = ItemsOf(GetSubMenu(handle, SetupItem));
        Press(VK_ESCAPE);
        WaitUntil([&] { return !IsWindowVisible(menu); });
    });
    const std::vector<std::wstring> captions = {
        L"Redraw",        L"Lights", L"Save", L"Image Info", L"Setup",
        L"Printer Setup", L"Print",  L"Copy", L"About",      L"Help"};
    ASSERT_EQ(top.size(), captions.size());
    for (std::size_t i = 0; i < captions.size(); ++i) {
        EXPECT_EQ(top[i].caption, captions[i]);
        const UINT expected = i == LightsItem ? MF_CHECKED : i == SetupItem ? MF_POPUP : 0;
        EXPECT_EQ(top[i].state, expected) << i;
    }
    ASSERT_EQ(setup.size(), 3u);
    EXPECT_EQ(setup[0].caption, L"&Camera");
    EXPECT_EQ(setup[1].caption, L"&Background");
    EXPECT_EQ(setup[2].caption, L"&Light");
    for (const Item &item : setup)
        EXPECT_EQ(item.state, 0u);
}

TEST_F(ViewerMenu, LeftAndMiddlePressesOpenNoMenu)
{
    for (int button : {VK_LBUTTON, VK_MBUTTON}) {
        RunWhilePumping([&] {
            const POINT at = ClientToScreenPoint(300, 200);
            ClickAt(at.x, at.y, button);
            // A menu opens while the press is handled, before the release.
            EXPECT_TRUE(InputHandled(viewer)) << button;
            EXPECT_EQ(FindOwnWindow(L"#32768"), nullptr) << button;
            if (FindOwnWindow(L"#32768") != nullptr)
                Press(VK_ESCAPE);
        });
    }
}

TEST_F(ViewerMenu, LightsTwiceSwitchesTheLightingAndBack)
{
    const Rgb adjustable = PixelAt(300, 200);
    ASSERT_NE(adjustable, (Rgb{0, 0, 0})) << "the sphere is not shown";

    ChooseWithKeys(KeysFor(LightsItem));
    const Rgb threeFixed = PixelAt(300, 200);
    EXPECT_NE(threeFixed, adjustable);

    ChooseWithKeys(KeysFor(LightsItem));
    EXPECT_EQ(PixelAt(300, 200), adjustable);

    // And the check mark is back, read where the frame reads it.
    std::vector<Item> top;
    RunWhilePumping([&] {
        const POINT at = ClientToScreenPoint(300, 200);
        ClickAt(at.x, at.y, VK_RBUTTON);
        HWND menu = WaitForOwnWindow(L"#32768");
        ASSERT_NE(menu, nullptr);
        top = ItemsOf(MenuOf(menu));
        Press(VK_ESCAPE);
        WaitUntil([&] { return !IsWindowVisible(menu); });
    });
    ASSERT_GT(top.size(), std::size_t(LightsItem));
    EXPECT_EQ(top[LightsItem].state, UINT(MF_CHECKED));
}

TEST_F(ViewerMenu, RedrawShowsTheSettingsOfTheMoment)
{
    SetBackground(0, 0, 250);
    ASSERT_TRUE(PumpThroughPosted());
    EXPECT_EQ(PixelAt(5, 5), (Rgb{0, 0, 0})) << "a setter alone repaints nothing";
    ChooseWithKeys(KeysFor(RedrawItem));
    // 250 x 0.004 = 1.0: full blue.
    EXPECT_TRUE(PumpUntil([&] { return PixelAt(5, 5) == Rgb{0, 0, 255}; }));
    EXPECT_EQ(PixelAt(5, 5), (Rgb{0, 0, 255}));
}

TEST_F(ViewerMenu, HelpChangesNothingOfTheScene)
{
    // Help shows its box; closing it leaves the picture as it was.
    const Rgb before = PixelAt(300, 200);
    RunWhilePumping([&] {
        PressInMenu(KeysFor(HelpItem));
        HWND box = WaitForOwnWindow(L"VornTextBox");
        ASSERT_NE(box, nullptr);
        PostMessageW(box, WM_CLOSE, 0, 0);
        WaitUntil([&] { return !IsWindow(box); });
    });
    ASSERT_TRUE(PumpThroughPosted());
    EXPECT_EQ(PixelAt(300, 200), before);
}

} // namespace vorn::test

namespace vorn::test {

// Each Setup entry, chosen by its mnemonic, opens its editor; closed with
// Esc (nothing stored), the viewer still repaints, so a background set
// meanwhile without a refresh shows.
TEST_F(ViewerMenu, SetupEntriesOpenTheirEditorByMnemonicAndRepaintAfterCancel)
{
    struct Case {
        WORD mnemonic;
        const wchar_t *editorClass;
    };
    const Case cases[] = {
        {'C', L"TfrmCameraEditor"}, {'B', L"TfrmBackGroundEditor"}, {'L', L"TfrmLightEditor"}};
    int blue = 100;
    for (const Case &c : cases) {
        SetBackground(0, 0, blue);
        bool opened = false, closed = false;
        RunWhilePumping([&] {
            std::vector<WORD> keys = {VK_HOME};
            keys.insert(keys.end(), SetupItem, VK_DOWN);
            keys.push_back(VK_RIGHT);
            keys.push_back(c.mnemonic);
            PressInMenu(keys);
            HWND editor = WaitForOwnWindow(c.editorClass);
            opened = editor != nullptr;
            if (!opened)
                return;
            ASSERT_TRUE(FocusWindow(editor));
            Press(VK_ESCAPE);
            closed = WaitUntil([&] { return !IsWindow(editor) || !IsWindowVisible(editor); });
        });
        EXPECT_TRUE(opened) << c.mnemonic;
        EXPECT_TRUE(closed) << c.mnemonic;
        // blue x 0.004 of full intensity.
        PumpUntil([&] { return std::abs(PixelAt(5, 5)[2] - blue * 255 / 250) <= 1; });
        const int shown = PixelAt(5, 5)[2];
        EXPECT_NEAR(shown, blue * 255 / 250, 1) << c.mnemonic;
        EXPECT_TRUE(IsWindowEnabled(viewer)) << c.mnemonic;
        blue += 50;
    }
}

} // namespace vorn::test
