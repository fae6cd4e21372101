// What each of the toolbar's ten buttons shows and does, by tag (1 to 10 in
// button order). Every button is blank for now: no picture, an empty hint
// and no action; a button gets its own by filling in its tag's entry.
#pragma once

#include <cstdint>
#include <functional>

class QIcon;
class QString;

namespace vorn {

constexpr int ToolbarButtonCount = 10;

// The hint text of the button with this tag; empty shows no hint.
QString ToolbarButtonHint(int16_t tag);
// The picture of the button with this tag; a null icon leaves it blank.
QIcon ToolbarButtonPicture(int16_t tag);
// Performs the action of the button with this tag.
void ToolbarButtonAction(int16_t tag);

// Lets a test see every tag that reaches ToolbarButtonAction; an empty
// function stops it. Internal to the library, never exported.
using ToolbarActionObserver = std::function<void(int16_t tag)>;
void SetToolbarActionObserver(ToolbarActionObserver observer);

} // namespace vorn
