// The Win32 toolbar window itself, linked in, with real input from a second
// thread: every click and key that reaches the shared handler carries the
// button's tag, the dialog manager's Esc and Enter click no button by
// their ids, and a button's action may close its own toolbar.
#include "support/win32/input_driver.h"
#include "toolbar/recorded_actions.h"
#include "toolbar/toolbar.h"
#include "toolbar/win32/toolbar_window.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vorn;

TEST(ToolbarActions, ClicksAndKeysReachTheActionWithTheButtonsTag)
{
    vorn::test::ActionsRecorded actions;
    std::vector<int> afterClicks, afterEscape, afterEnter, afterSpace;
    bool openAfterEscape = false;
    vorn::test::InputDriver driver;
    const bool ran = driver.Run([] { RunToolbarDialog(); }, TfrmAttrToolbar3::ClassName().c_str(),
                                [](HWND toolbar) { return GetDlgItem(toolbar, 1); },
                                [&](vorn::test::InputSession &session) {
                                    HWND toolbar = session.Window();
                                    for (int tag = 1; tag <= 10; ++tag)
                                        session.Click(GetDlgItem(toolbar, tag));
                                    afterClicks = actions.tags();
                                    // IDCANCEL is BitBtn2's id too.
                                    session.Key(VK_ESCAPE);
                                    afterEscape = actions.tags();
                                    openAfterEscape = IsWindowVisible(toolbar) != FALSE;
                                    // IDOK is BitBtn1's: Enter clicks the
                                    // focused button instead.
                                    session.TabTo(GetDlgItem(toolbar, 3));
                                    session.Key(VK_RETURN);
                                    afterEnter = actions.tags();
                                    session.TabTo(GetDlgItem(toolbar, 7));
                                    session.Key(VK_SPACE);
                                    afterSpace = actions.tags();
                                });
    ASSERT_TRUE(ran) << "the modal toolbar never came to the front";
    const std::vector<int> clicks{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_EQ(afterClicks, clicks);
    EXPECT_EQ(afterEscape, clicks) << "Esc clicked a button";
    EXPECT_TRUE(openAfterEscape);
    std::vector<int> entered = clicks;
    entered.push_back(3);
    EXPECT_EQ(afterEnter, entered);
    entered.push_back(7);
    EXPECT_EQ(afterSpace, entered);
}

// A button's action that closes the toolbar must not pull the button out
// from under its own click: the toolbar goes once the action has returned.
TEST(ToolbarActions, ClosedFromInsideAButtonActionGoesWhenTheActionReturns)
{
    OpenToolbarOne();
    ASSERT_NE(ToolbarOneWindow(), nullptr);
    HWND toolbar = ToolbarOneWindow()->Handle();
    bool aliveAfterClose = false;
    vorn::test::ActionsRecorded actions;
    actions.Then([&](int16_t) {
        CloseToolbarOne();
        aliveAfterClose = IsWindow(toolbar) != FALSE;
    });
    SendMessageW(GetDlgItem(toolbar, 3), BM_CLICK, 0, 0);
    EXPECT_TRUE(aliveAfterClose);
    EXPECT_EQ(ToolbarOneForm, nullptr);
    EXPECT_FALSE(IsWindow(toolbar));
}
