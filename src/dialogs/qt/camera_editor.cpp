// The camera editor and ShowCameraEditor.
#include "dialogs/qt/camera_editor.h"

#include "dialogs/camera_editor_handlers.h"
#include "dialogs/editor_tables.h"
#include "dialogs/editors.h"
#include "dialogs/show_editor.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace vorn {

// Builds the camera form and keeps typed pointers to its buttons, edit boxes and bar. The base
// constructor runs first, so the widgets exist when Control looks them up; a name or widget type
// that does not match the table throws std::logic_error. The form owns the widgets.
TfrmCameraEditor::TfrmCameraEditor()
    : EditorForm(CameraEditorTable, CameraEditorBehaviour), cmdOK(Control<QPushButton>("cmdOK")),
      cmdCancel(Control<QPushButton>("cmdCancel")), Edit1(Control<QLineEdit>("Edit1")),
      Edit2(Control<QLineEdit>("Edit2")), Edit3(Control<QLineEdit>("Edit3")),
      Edit4(Control<QLineEdit>("Edit4")), Edit5(Control<QLineEdit>("Edit5")),
      Edit6(Control<QLineEdit>("Edit6")), Edit7(Control<QLineEdit>("Edit7")),
      Edit8(Control<QLineEdit>("Edit8")), Edit9(Control<QLineEdit>("Edit9")),
      ScrollBar1(Control<QScrollBar>("ScrollBar1"))
{
}

void ShowCameraEditor()
{
    ShowEditor<TfrmCameraEditor>();
}

} // namespace vorn
