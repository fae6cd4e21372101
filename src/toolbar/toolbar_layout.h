// The arithmetic of the toolbar's FormResize on plain numbers, apart from
// either front end so it can be checked without a window: the width a run asks for, where
// the buttons go for a width, and the memory of sizes the window refused.
#pragma once

#include <vector>

namespace vorn {

// The width one run asks for, from the current outer width W: whole
// buttons of 33 pixels for every 32 pixels of W, plus 8, limited to 40..668.
// The divisor 32 against the multiplier 33 is what makes the window snap:
// the settled width is 33 x k + 8 for k = 1..20 buttons per row.
int ToolbarTargetWidth(int outerWidth);

struct ButtonCell {
    int left;
    int top;
};

struct ButtonPlacement {
    std::vector<ButtonCell> cells; // one per button, in component order
    int outerHeight;               // the outer height the run then sets
};

// Fills rows from the top left: a button that would pass the outer width
// starts a new row. The outer height is the last row's top plus twice the
// button height, less 8 (33 x rows + 25 for 33-pixel buttons).
ButtonPlacement PlaceToolbarButtons(int outerWidth, int buttonCount, int buttonWidth,
                                    int buttonHeight);

struct ToolbarSize {
    int width;
    int height;
};

// The outer size the layout settles at from outerWidth: the width that a
// further run leaves as it is, and the height of the rows at that width.
// minOuterWidth is the window system's minimum width (0 for none): it
// keeps any narrower width the layout asks for, and the layout then works
// with the minimum.
ToolbarSize ToolbarSettledSize(int outerWidth, int minOuterWidth, int buttonCount, int buttonWidth,
                               int buttonHeight);

struct ToolbarFrame {
    int left;
    int top;
    int right;
    int bottom;
};

// The outer frame to show while the user drags an edge: the one the layout
// will settle at, so the window snaps under the pointer instead of after
// the drag. The edge dragged moves (the left one when leftDragged, the top
// one when topDragged), the opposite one stays; minOuterWidth as above.
ToolbarFrame SnapDraggedFrame(ToolbarFrame frame, bool leftDragged, bool topDragged,
                              int minOuterWidth);

// One dimension of the outer size, as the layout asks the window system
// for it. A window manager may refuse a size (a minimum size of its own,
// say) and answer with the size the window keeps; asking again for the
// same thing would ping-pong with it for as long as the window is open.
class SizeRequest {
  public:
    // Whether to ask for `target` while the window has `current`.
    // `kept`: the window system has just reported this dimension as it
    // was before, in answer to a request; if that request was `target`,
    // it was refused and the layout works with `current` instead.
    bool ShouldAsk(int current, int target, bool kept);

  private:
    int m_asked = -1;
};

} // namespace vorn
