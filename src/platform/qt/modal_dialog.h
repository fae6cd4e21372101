// Dialogs shown modally above a library window that is a plain window
// rather than a widget.
#pragma once

class QDialog;
class QWindow;

namespace vorn::platform {

// Shows dialog modally above owner, in a nested event loop; returns its
// result code.
int RunModal(QDialog &dialog, QWindow &owner);

} // namespace vorn::platform
