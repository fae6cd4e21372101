// Modal dialogs over the viewer window, and the simple message box.
#include "viewer/qt/modal_dialog.h"

#include "platform/qt/modal_dialog.h"
#include "platform/qt/text_box.h"
#include "viewer/qt/viewer_window.h"

namespace vorn {

int ExecModal(QDialog &dialog, TfrmVornOpenGL &form)
{
    const int result = platform::RunModal(dialog, form);
    form.MakeContextCurrent();
    return result;
}

void ShowMessage(TfrmVornOpenGL &form, const QString &text)
{
    platform::ShowTextBox(form, text);
    form.MakeContextCurrent();
}

} // namespace vorn
