// The simple message box of the viewer's Image Info, About and Help.
#pragma once

class QString;
class QWindow;

namespace vorn::platform {

// The message box, titled with the application's name, modal above owner:
// the text, plain and selectable, and one OK button (Enter and Esc close it
// too). Ctrl+C copies the whole text to the clipboard, or the part
// selected. A text taller than two thirds of the screen scrolls. Returns
// when closed.
void ShowTextBox(QWindow &owner, const QString &text);

} // namespace vorn::platform
