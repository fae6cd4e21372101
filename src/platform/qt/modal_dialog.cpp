// Modal dialogs above a plain window.
#include "platform/qt/modal_dialog.h"

#include <QDialog>
#include <QWindow>

namespace vorn::platform {

int RunModal(QDialog &dialog, QWindow &owner)
{
    // A plain window, not a widget, cannot be the dialog's parent; as its
    // transient parent it keeps the dialog above it.
    dialog.winId();
    if (QWindow *window = dialog.windowHandle())
        window->setTransientParent(&owner);
    return dialog.exec();
}

} // namespace vorn::platform
