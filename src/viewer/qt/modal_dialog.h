// The viewer's modal dialogs and message boxes. Each runs a nested event
// loop; afterwards the viewer's context is made current again, since the
// command that opened the dialog goes on issuing GL.
#pragma once

class QDialog;
class QString;

namespace vorn {

class TfrmVornOpenGL;

// Shows dialog modally above form; returns its result code.
int ExecModal(QDialog &dialog, TfrmVornOpenGL &form);

// The simple message box, titled with the application's name: the text,
// plain and selectable, and one OK button (Enter and Esc close it too).
// Ctrl+C copies the whole text to the clipboard, or the part selected.
// A text taller than two thirds of the screen scrolls.
void ShowMessage(TfrmVornOpenGL &form, const QString &text);

} // namespace vorn
