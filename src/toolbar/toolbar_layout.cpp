// The toolbar's layout arithmetic; the window applies it in FormResize.
#include "toolbar/toolbar_layout.h"

#include "toolbar/toolbar_buttons.h"

#include <algorithm>

namespace vorn {
namespace {

constexpr int kMinOuterWidth = 40;
constexpr int kMaxOuterWidth = 668;

} // namespace

int ToolbarTargetWidth(int outerWidth)
{
    // Floating point, truncated toward zero, as the snapping was first
    // computed; for the widths a window can have it equals W / 32.
    const int perRow = static_cast<int>(static_cast<double>(outerWidth) / 32.0);
    return std::clamp(perRow * 33 + 8, kMinOuterWidth, kMaxOuterWidth);
}

ButtonPlacement PlaceToolbarButtons(int outerWidth, int buttonCount, int buttonWidth,
                                    int buttonHeight)
{
    ButtonPlacement placement{{}, 0};
    int x = 0;
    int y = 0;
    int h = 0;
    for (int i = 0; i < buttonCount; ++i) {
        if (x + buttonWidth > outerWidth) {
            y += buttonHeight;
            x = 0;
        }
        placement.cells.push_back({x, y});
        h = y + 2 * buttonHeight;
        x += buttonWidth;
    }
    placement.outerHeight = h - 8;
    return placement;
}

ToolbarSize ToolbarSettledSize(int outerWidth, int minOuterWidth, int buttonCount, int buttonWidth,
                               int buttonHeight)
{
    // A run's width is whole buttons already, which the next run keeps; only
    // the lower limit of 40 and a minimum of the window system take a second
    // or third run. The bound is for safety alone.
    int width = std::max(outerWidth, minOuterWidth);
    for (int run = 0; run < 8; ++run) {
        const int next = std::max(ToolbarTargetWidth(width), minOuterWidth);
        if (next == width)
            break;
        width = next;
    }
    return {width, PlaceToolbarButtons(width, buttonCount, buttonWidth, buttonHeight).outerHeight};
}

ToolbarFrame SnapDraggedFrame(ToolbarFrame frame, bool leftDragged, bool topDragged,
                              int minOuterWidth)
{
    const ToolbarSize settled =
        ToolbarSettledSize(frame.right - frame.left, minOuterWidth, ToolbarButtonCount,
                           ToolbarButtonSize, ToolbarButtonSize);
    if (leftDragged)
        frame.left = frame.right - settled.width;
    else
        frame.right = frame.left + settled.width;
    if (topDragged)
        frame.top = frame.bottom - settled.height;
    else
        frame.bottom = frame.top + settled.height;
    return frame;
}

bool SizeRequest::ShouldAsk(int current, int target, bool kept)
{
    if (current == target)
        return false;
    if (kept && target == m_asked)
        return false;
    m_asked = target;
    return true;
}

} // namespace vorn
