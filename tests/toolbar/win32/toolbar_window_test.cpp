// The report utilities toolbar of VornViewer.dll under Wine, as a host sees
// it through the three exports: the window and its buttons, the placement,
// the reflow as the window is resized, closing by the library and by the
// user, the modal instance, WM_QUIT and the GUI-thread rule.
#include "host_support.h"
#include "toolbar_checks.h"
#include "win32/input_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

void PrintTo(const RECT &r, std::ostream *out)
{
    *out << r.left << ", " << r.top << " " << r.right - r.left << " x " << r.bottom - r.top;
}

bool operator==(const RECT &a, const RECT &b)
{
    return EqualRect(&a, &b) != FALSE;
}

namespace {

using namespace toolbartest;
using vorn::test::WindowText;

BOOL CALLBACK CollectToolbar(HWND window, LPARAM found)
{
    if (ClassOf(window) == kClassName)
        reinterpret_cast<std::vector<HWND> *>(found)->push_back(window);
    return TRUE;
}

// The toolbars of this thread, shown or not.
std::vector<HWND> Toolbars()
{
    std::vector<HWND> found;
    EnumThreadWindows(GetCurrentThreadId(), CollectToolbar, reinterpret_cast<LPARAM>(&found));
    return found;
}

// Opens a toolbar with VornToolbarOne and returns the new window.
HWND OpenToolbarOne()
{
    const std::vector<HWND> before = Toolbars();
    VornToolbarOne(0);
    for (HWND window : Toolbars())
        if (std::find(before.begin(), before.end(), window) == before.end())
            return window;
    return nullptr;
}

std::vector<int> TakeErrors()
{
    std::vector<int> codes;
    for (const hosttest::Error &error : hosttest::TakeErrors())
        codes.push_back(error.code);
    return codes;
}

// The host's loop, until what was posted before has been handled.
void Pump()
{
    EXPECT_TRUE(hosttest::PumpThroughPosted());
}

// Resizes as the window system does at the end of a drag of the right edge.
void UserResize(HWND toolbar, int width)
{
    SetWindowPos(toolbar, nullptr, 0, 0, width, OuterSize(toolbar).cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
}

class Toolbar : public ::testing::Test {
  protected:
    void SetUp() override { TakeErrors(); }
    void TearDown() override
    {
        for (HWND toolbar : Toolbars())
            SendMessageW(toolbar, WM_CLOSE, 0, 0);
        Pump();
        TakeErrors();
    }
};

// Watches, from a second thread, for the modal toolbar: the window of the
// class at the screen's corner that is not `modeless`. Once it shows, looks
// at it and at `modeless`, then does what a user's close does (`close`);
// gives up after the tests' patience, ending the dialog with WM_QUIT so it
// cannot hang.
class ModalWatcher {
  public:
    using Close = void (*)(HWND modal, DWORD mainThread);

    ModalWatcher(HWND modeless, Close close)
        : m_thread([this, modeless, close, main = GetCurrentThreadId()] {
              for (int tick = 0; tick < vorntest::PatienceMs() / 20 && !m_stop; ++tick) {
                  HWND found = nullptr;
                  // Tests run side by side on one desktop: only this
                  // process's main thread's windows count.
                  while ((found = FindWindowExW(nullptr, found, kClassName, nullptr)) != nullptr)
                      if (found != modeless && IsWindowVisible(found) &&
                          GetWindowThreadProcessId(found, nullptr) == main)
                          break;
                  if (found != nullptr) {
                      // Shown, and answered once the main thread is in the
                      // dialog's loop with its first messages handled.
                      DWORD_PTR answer = 0;
                      SendMessageTimeoutW(found, WM_NULL, 0, 0, SMTO_NORMAL, vorntest::PatienceMs(),
                                          &answer);
                      modal = found;
                      rect = OuterRect(found);
                      modelessEnabled = modeless != nullptr && IsWindowEnabled(modeless);
                      modalEnabled = IsWindowEnabled(found) != FALSE;
                      close(found, main);
                      seen = true;
                      return;
                  }
                  Sleep(20);
              }
              PostThreadMessageW(main, WM_QUIT, 0, 0);
          })
    {
    }
    ~ModalWatcher()
    {
        m_stop = true;
        m_thread.join();
    }

    std::atomic<bool> seen{false};
    HWND modal = nullptr;
    RECT rect{};
    bool modelessEnabled = true;
    bool modalEnabled = false;

  private:
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace

TEST_F(Toolbar, IsCreatedAsDesigned)
{
    HWND toolbar = OpenToolbarOne();
    ASSERT_NE(toolbar, nullptr);
    EXPECT_TRUE(TakeErrors().empty());
    EXPECT_EQ(ClassOf(toolbar), kClassName);
    EXPECT_EQ(WindowText(toolbar), L"Nalvo Report Utilites");
    EXPECT_EQ(GetParent(toolbar), nullptr);
    EXPECT_EQ(GetWindow(toolbar, GW_OWNER), nullptr);

    const LONG style = GetWindowLongW(toolbar, GWL_STYLE);
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    EXPECT_TRUE(style & WS_THICKFRAME) << "sizeable";
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & (WS_HSCROLL | WS_VSCROLL));
    EXPECT_FALSE(style & WS_CHILD);
    EXPECT_TRUE(GetWindowLongW(toolbar, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) << "thin caption";

    int children = 0;
    for (HWND child = GetWindow(toolbar, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
        ++children;
    EXPECT_EQ(children, 10);
    for (int tag = 1; tag <= 10; ++tag) {
        SCOPED_TRACE("BitBtn" + std::to_string(tag));
        HWND button = GetDlgItem(toolbar, tag);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(ClassOf(button), L"Button");
        const LONG buttonStyle = GetWindowLongW(button, GWL_STYLE);
        EXPECT_EQ(buttonStyle & BS_TYPEMASK, BS_PUSHBUTTON);
        EXPECT_TRUE(buttonStyle & WS_TABSTOP);
        EXPECT_TRUE(buttonStyle & WS_VISIBLE);
        EXPECT_EQ(WindowText(button), L"") << "no caption";
        // The form's font: "MS Sans Serif", a character height of 11.
        LOGFONTW font{};
        ASSERT_NE(GetObjectW(reinterpret_cast<HGDIOBJ>(SendMessageW(button, WM_GETFONT, 0, 0)),
                             sizeof font, &font),
                  0);
        EXPECT_EQ(std::wstring(font.lfFaceName), L"MS Sans Serif");
        EXPECT_EQ(font.lfHeight, -11);
        EXPECT_EQ(SendMessageW(button, BM_GETIMAGE, IMAGE_BITMAP, 0), 0) << "no picture";
        const SIZE size = OuterSize(button);
        EXPECT_EQ(size.cx, 33);
        EXPECT_EQ(size.cy, 33);
        // The tab order follows the tags.
        EXPECT_EQ(GetNextDlgTabItem(toolbar, button, FALSE), GetDlgItem(toolbar, tag % 10 + 1));
    }
}

TEST_F(Toolbar, OpensCentredAtItsSettledSizeWithOneRow)
{
    HWND toolbar = OpenToolbarOne();
    ASSERT_NE(toolbar, nullptr);
    Pump();
    EXPECT_TRUE(IsWindowVisible(toolbar));
    const int x = (GetSystemMetrics(SM_CXSCREEN) - 338) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - 58) / 2;
    EXPECT_EQ(OuterRect(toolbar), (RECT{x, y, x + 338, y + 58}));
    EXPECT_TRUE(HasRows(toolbar, 10));
}

// Every row of the layout table the window system lets a sizeable tool
// window have: k buttons to a row for a width of 32 k to 32 k + 31 (20 and
// more give 20), settling at 33 k + 8 wide and 33 x rows + 25 high.
TEST_F(Toolbar, SettlesAtWholeButtonsForEveryWidthAtOrAboveTheMinimum)
{
    HWND toolbar = OpenToolbarOne();
    ASSERT_NE(toolbar, nullptr);
    const int minimum = GetSystemMetrics(SM_CXMINTRACK);
    struct Case {
        int userWidth;
        int perRow;
    };
    std::vector<Case> cases;
    for (int k = 1; k <= 20; ++k)
        for (int width : {32 * k, 32 * k + 31})
            if (width >= minimum && 33 * k + 8 >= minimum)
                cases.push_back({width, k});
    cases.push_back({2000, 20});
    cases.push_back({200, 6}); // the same drag twice snaps twice
    cases.push_back({200, 6});
    cases.push_back({328, 10}); // the designed width
    ASSERT_GT(cases.size(), 30u);
    for (const Case &c : cases) {
        SCOPED_TRACE("dragged to " + std::to_string(c.userWidth));
        UserResize(toolbar, c.userWidth);
        const int perRow = std::min(c.perRow, 10);
        const int rows = (10 + perRow - 1) / perRow;
        EXPECT_TRUE(HasOuterSize(toolbar, 33 * c.perRow + 8, 33 * rows + 25));
        EXPECT_TRUE(HasRows(toolbar, perRow));
    }
    // Resizing leaves the window where it was.
    const int x = (GetSystemMetrics(SM_CXSCREEN) - 338) / 2;
    EXPECT_EQ(OuterRect(toolbar).left, x);
    EXPECT_TRUE(TakeErrors().empty());
}

// Below the window system's minimum the layout asks for a width it cannot
// have, and works with the width the window keeps: as many buttons to a row
// as fit in it, and the height for those rows.
TEST_F(Toolbar, SettlesAtTheMinimumWidthOfASizeableToolWindow)
{
    HWND toolbar = OpenToolbarOne();
    ASSERT_NE(toolbar, nullptr);
    const int minimum = GetSystemMetrics(SM_CXMINTRACK);
    ASSERT_GT(minimum, 107) << "the narrow rows are reachable here: test them in the table";
    ASSERT_LT(minimum, 140);
    const int perRow = minimum / 33;
    const int height = 33 * ((10 + perRow - 1) / perRow) + 25;
    for (int userWidth : {100, 41, 20, minimum}) {
        SCOPED_TRACE("dragged to " + std::to_string(userWidth));
        UserResize(toolbar, userWidth);
        EXPECT_TRUE(HasOuterSize(toolbar, minimum, height));
        EXPECT_TRUE(HasRows(toolbar, perRow));
        // Settled: the host's loop finds nothing more to do.
        Pump();
        EXPECT_TRUE(HasOuterSize(toolbar, minimum, height));
    }
    UserResize(toolbar, 340);
    EXPECT_TRUE(HasOuterSize(toolbar, 338, 58));
    EXPECT_TRUE(HasRows(toolbar, 10));
}

TEST_F(Toolbar, AClickOnAnyButtonHasNoEffect)
{
    HWND toolbar = OpenToolbarOne();
    ASSERT_NE(toolbar, nullptr);
    for (int tag = 1; tag <= 10; ++tag)
        SendMessageW(GetDlgItem(toolbar, tag), BM_CLICK, 0, 0);
    Pump();
    EXPECT_TRUE(IsWindowVisible(toolbar));
    EXPECT_TRUE(HasOuterSize(toolbar, 338, 58));
    EXPECT_TRUE(HasRows(toolbar, 10));
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(Toolbar, CloseWithNothingOpenReportsNothingOpen)
{
    ASSERT_TRUE(Toolbars().empty());
    VornCloseToolbarOne();
    EXPECT_EQ(TakeErrors(), std::vector<int>{VORN_NOTHING_OPEN});
}

TEST_F(Toolbar, CloseClosesTheLastOpenedAtOnceAndLeavesEarlierOnes)
{
    HWND first = OpenToolbarOne();
    HWND second = OpenToolbarOne();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);

    VornCloseToolbarOne();
    EXPECT_TRUE(TakeErrors().empty());
    // Destroyed at once, without the message loop.
    EXPECT_FALSE(IsWindow(second));
    Pump();
    EXPECT_TRUE(IsWindowVisible(first));

    VornCloseToolbarOne();
    EXPECT_EQ(TakeErrors(), std::vector<int>{VORN_NOTHING_OPEN});
    EXPECT_TRUE(IsWindowVisible(first));
}

// The close box and Alt+F4 send WM_CLOSE; the system menu's Close sends
// SC_CLOSE, which becomes WM_CLOSE. (Keys through SendInput go to whichever
// window of the desktop is in front, and tests run side by side on one.)
struct UserClose {
    const char *name;
    UINT message;
    WPARAM wParam;
};
const UserClose kUserCloses[] = {
    {"WM_CLOSE", WM_CLOSE, 0},
    {"SC_CLOSE", WM_SYSCOMMAND, SC_CLOSE},
};

TEST_F(Toolbar, AUserCloseDestroysItThroughTheMessageLoop)
{
    for (const UserClose &close : kUserCloses) {
        SCOPED_TRACE(close.name);
        HWND toolbar = OpenToolbarOne();
        ASSERT_NE(toolbar, nullptr);
        SendMessageW(toolbar, close.message, close.wParam, 0);
        // Not inside the close: the destruction is queued.
        ASSERT_TRUE(IsWindow(toolbar));
        EXPECT_FALSE(IsWindowVisible(toolbar));
        // A closed toolbar is no longer there to close, even before it goes.
        VornCloseToolbarOne();
        EXPECT_EQ(TakeErrors(), std::vector<int>{VORN_NOTHING_OPEN});
        EXPECT_TRUE(IsWindow(toolbar));

        Pump();
        EXPECT_FALSE(IsWindow(toolbar));
        VornCloseToolbarOne();
        EXPECT_EQ(TakeErrors(), std::vector<int>{VORN_NOTHING_OPEN});
    }
}

// A host without a loop of its own: VornRunMessageLoop returns once the
// user has closed the last toolbar and it is gone.
TEST_F(Toolbar, RunMessageLoopReturnsOnceTheUserHasClosedIt)
{
    HWND toolbar = OpenToolbarOne();
    ASSERT_NE(toolbar, nullptr);
    PostMessageW(toolbar, WM_CLOSE, 0, 0);
    VornRunMessageLoop();
    EXPECT_FALSE(IsWindow(toolbar));
    EXPECT_TRUE(TakeErrors().empty());
}

struct DialogClose {
    const char *name;
    ModalWatcher::Close close;
};
const DialogClose kDialogCloses[] = {
    {"WM_CLOSE", [](HWND modal, DWORD) { PostMessageW(modal, WM_CLOSE, 0, 0); }},
    {"SC_CLOSE", [](HWND modal, DWORD) { PostMessageW(modal, WM_SYSCOMMAND, SC_CLOSE, 0); }},
};

void PrintTo(const DialogClose &close, std::ostream *out)
{
    *out << close.name;
}

class ToolbarDialog : public Toolbar, public ::testing::WithParamInterface<DialogClose> {};

TEST_P(ToolbarDialog, IsModalAtTheTopLeftAndReturnsOnceTheUserClosesIt)
{
    HWND modeless = OpenToolbarOne();
    ASSERT_NE(modeless, nullptr);
    Pump();
    {
        ModalWatcher watcher(modeless, GetParam().close);
        VornDialog();
        ASSERT_TRUE(watcher.seen) << "the modal toolbar never showed";
        EXPECT_TRUE(TakeErrors().empty());
        // Destroyed before the call returned.
        EXPECT_FALSE(IsWindow(watcher.modal));
        EXPECT_EQ(watcher.rect, (RECT{0, 0, 338, 58}));
        EXPECT_TRUE(watcher.modalEnabled);
        EXPECT_FALSE(watcher.modelessEnabled) << "the thread's other windows take no input";
    }
    EXPECT_TRUE(IsWindowEnabled(modeless));
    EXPECT_TRUE(IsWindowVisible(modeless));
    // The modeless toolbar is still the one VornCloseToolbarOne closes.
    VornCloseToolbarOne();
    EXPECT_TRUE(TakeErrors().empty());
    EXPECT_FALSE(IsWindow(modeless));
}

INSTANTIATE_TEST_SUITE_P(UserCloses, ToolbarDialog, ::testing::ValuesIn(kDialogCloses),
                         [](const ::testing::TestParamInfo<DialogClose> &info) {
                             std::string name = info.param.name;
                             name.erase(std::remove_if(name.begin(), name.end(),
                                                       [](char c) { return !isalnum(c); }),
                                        name.end());
                             return name;
                         });

// WM_QUIT taken off the queue by the dialog's loop ends the dialog and
// reaches the host's own loop afterwards, with its exit code.
TEST_F(Toolbar, QuitDuringTheDialogReachesTheHostsLoop)
{
    {
        ModalWatcher watcher(nullptr,
                             [](HWND, DWORD main) { PostThreadMessageW(main, WM_QUIT, 7, 0); });
        VornDialog();
        ASSERT_TRUE(watcher.seen) << "the modal toolbar never showed";
        EXPECT_FALSE(IsWindow(watcher.modal));
    }
    EXPECT_TRUE(TakeErrors().empty());
    MSG message;
    ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 7u);
    EXPECT_TRUE(Toolbars().empty());
}

TEST_F(Toolbar, CallsFromAnotherThreadReportWrongThreadAndDoNothing)
{
    // The first window fixes the GUI thread.
    HWND toolbar = OpenToolbarOne();
    ASSERT_NE(toolbar, nullptr);
    std::vector<int> codes;
    std::vector<HWND> windowsThere;
    std::thread other([&] {
        VornToolbarOne(0);
        VornCloseToolbarOne();
        VornDialog();
        codes = TakeErrors();
        windowsThere = Toolbars();
    });
    other.join();
    EXPECT_EQ(codes, (std::vector<int>{VORN_WRONG_THREAD, VORN_WRONG_THREAD, VORN_WRONG_THREAD}));
    EXPECT_TRUE(windowsThere.empty());
    EXPECT_TRUE(IsWindowVisible(toolbar));
    VornCloseToolbarOne();
    EXPECT_TRUE(TakeErrors().empty());
    EXPECT_FALSE(IsWindow(toolbar));
}
