// The report utilities toolbar under Wine resized as a user resizes it: a
// real drag of its right edge with the mouse (SendInput from a second
// thread), through the window system's own sizing loop, on the modal
// instance of VornDialog.
#include "host_support.h"
#include "toolbar_checks.h"
#include "win32/input_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace toolbartest;

namespace {

struct Drag {
    int toWidth; // where the pointer leaves the right edge, as an outer width
    int width;   // what the window settles at
    int height;
    int perRow;
};

struct Seen {
    int toWidth;
    SIZE size;
    bool rows;
};

INPUT MouseInput(DWORD flags, POINT at = {})
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    if (flags & MOUSEEVENTF_MOVE) {
        // Absolute coordinates run from 0 to 65535 across the screen.
        input.mi.dx = MulDiv(at.x, 65536, GetSystemMetrics(SM_CXSCREEN));
        input.mi.dy = MulDiv(at.y, 65536, GetSystemMetrics(SM_CYSCREEN));
        input.mi.dwFlags |= MOUSEEVENTF_ABSOLUTE;
    }
    return input;
}

void Send(INPUT input)
{
    SendInput(1, &input, sizeof input);
    // The window system's sizing loop takes each event in turn.
    Sleep(60);
}

// Presses on the right edge half-way down, moves the pointer until the
// outer width would be toWidth, releases; waits until the size settles.
// The input goes straight to SendInput: the sizing loop is the window
// system's, whose messages no hook of ours sees, so the wait is for the
// size the drag is to give.
void DragRightEdge(HWND toolbar, const Drag &drag)
{
    const RECT outer = OuterRect(toolbar);
    const POINT from{outer.right - 2, (outer.top + outer.bottom) / 2};
    const POINT to{outer.left + drag.toWidth - 2, from.y};
    Send(MouseInput(MOUSEEVENTF_MOVE, from));
    Send(MouseInput(MOUSEEVENTF_LEFTDOWN));
    Send(MouseInput(MOUSEEVENTF_MOVE, {(from.x + to.x) / 2, from.y}));
    Send(MouseInput(MOUSEEVENTF_MOVE, to));
    Send(MouseInput(MOUSEEVENTF_LEFTUP));
    for (int wait = 0; wait < 100; ++wait) {
        const SIZE size = OuterSize(toolbar);
        if (size.cx == drag.width && size.cy == drag.height)
            break;
        Sleep(20);
    }
}

} // namespace

TEST(ToolbarDrag, TheRightEdgeSnapsToWholeButtonsAtOrAboveTheMinimumWidth)
{
    const int minimum = GetSystemMetrics(SM_CXMINTRACK);
    ASSERT_GT(minimum, 107);
    ASSERT_LT(minimum, 140);
    const int narrowPerRow = minimum / 33;
    const int narrowHeight = 33 * ((10 + narrowPerRow - 1) / narrowPerRow) + 25;
    const std::vector<Drag> drags = {
        {200, 206, 91, 6},
        {700, 668, 58, 10},
        {150, 140, 124, 4},
        {340, 338, 58, 10},
        {60, minimum, narrowHeight, narrowPerRow},
    };
    std::vector<Seen> seen;
    vorn::test::InputDriver driver;
    const bool ran = driver.Run([] { VornDialog(); }, kClassName,
                                [](HWND toolbar) { return GetDlgItem(toolbar, 1); },
                                [&](vorn::test::InputSession &session) {
                                    HWND toolbar = session.Window();
                                    for (const Drag &drag : drags) {
                                        DragRightEdge(toolbar, drag);
                                        seen.push_back({drag.toWidth, OuterSize(toolbar),
                                                        bool(HasRows(toolbar, drag.perRow))});
                                    }
                                });
    ASSERT_TRUE(ran) << "the modal toolbar never came to the front";
    ASSERT_EQ(seen.size(), drags.size());
    for (std::size_t i = 0; i < drags.size(); ++i) {
        SCOPED_TRACE("dragged to " + std::to_string(drags[i].toWidth));
        EXPECT_EQ(seen[i].size.cx, drags[i].width);
        EXPECT_EQ(seen[i].size.cy, drags[i].height);
        EXPECT_TRUE(seen[i].rows) << drags[i].perRow << " to a row";
    }
    EXPECT_TRUE(hosttest::TakeErrors().empty());
}
