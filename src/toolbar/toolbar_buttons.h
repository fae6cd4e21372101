// The toolbar's ten buttons as data both front ends build from: name, tag
// (1 to 10 in component order), designed place, and per tag the hint, the
// picture and the action. Every button is blank for now: no picture, an
// empty hint and no action; a button gets its own by filling in its row.
#pragma once

#include <array>
#include <cstdint>

namespace vorn {

constexpr int ToolbarButtonCount = 10;
// Every button is square.
constexpr int ToolbarButtonSize = 33;

struct ToolbarButton {
    const char *name;              // BitBtn1 .. BitBtn10
    int16_t tag;                   // 1 .. 10; also the tab order (tag - 1)
    int designedLeft;              // at top 0, 32 pixels apart; the first layout
                                   // moves them to 33-pixel steps
    const char *hint = "";         // UTF-8; empty shows no hint
    const char *picture = nullptr; // a resource name; none leaves the face blank
    void (*action)() = nullptr;    // none: a click does nothing
};

// In component order.
const std::array<ToolbarButton, ToolbarButtonCount> &ToolbarButtons();

// The button with this tag; null for a tag that names none.
const ToolbarButton *ToolbarButtonOf(int16_t tag);
// The hint text of the button with this tag, UTF-8; empty shows no hint.
// Never null.
const char *ToolbarButtonHint(int16_t tag);
// The name of the picture of the button with this tag, which each front
// end looks up among its own resources; null leaves the face blank.
const char *ToolbarButtonPictureName(int16_t tag);
// Performs the action of the button with this tag; nothing for a tag that
// names no button (toolbar_button_action.cpp).
void ToolbarButtonAction(int16_t tag);

} // namespace vorn
