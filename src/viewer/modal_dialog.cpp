// Modal dialogs over the viewer window.
#include "viewer/modal_dialog.h"

#include "viewer/viewer_window.h"

#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QWindow>

namespace vorn {

int ExecModal(QDialog &dialog, TfrmVornOpenGL &form) {
    // The viewer is a plain window, not a widget, so it cannot be the
    // dialog's parent; as its transient parent it keeps the dialog above it.
    dialog.winId();
    if (QWindow *window = dialog.windowHandle())
        window->setTransientParent(&form);
    const int result = dialog.exec();
    form.MakeContextCurrent();
    return result;
}

void ShowMessage(TfrmVornOpenGL &form, const QString &text) {
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok);
    box.setObjectName(QStringLiteral("VornMessageBox"));
    box.setTextFormat(Qt::PlainText);
    ExecModal(box, form);
}

} // namespace vorn
