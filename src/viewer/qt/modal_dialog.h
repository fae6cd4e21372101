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

// Shows the simple message box (platform::ShowTextBox) above form.
void ShowMessage(TfrmVornOpenGL &form, const QString &text);

} // namespace vorn
