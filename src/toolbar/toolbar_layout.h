// The arithmetic of the toolbar's FormResize on plain numbers, apart from
// Qt so it can be checked without a window: the width a run asks for, where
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

// Remembers a size asked for and not granted. A window manager that
// refuses a size answers with the size the window keeps; asking again for
// the same thing from the same size would ping-pong with it for ever.
class RefusedSizeMemory {
  public:
    // Whether a run at `current` should ask for `target`; `reported` says
    // the window system itself gave `current` (not our own request, which
    // the toolkit takes as granted until the window system answers). An
    // ask is remembered; a reported size that needs nothing forgets, so a
    // later resize by the user to the same size asks again.
    bool ShouldAsk(int current, int target, bool reported);

  private:
    int m_askedFrom = -1;
    int m_asked = -1;
};

} // namespace vorn
