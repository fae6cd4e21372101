// The Win32 camera editor and ShowCameraEditor.
#include "dialogs/win32/camera_editor.h"

#include "dialogs/camera_editor_handlers.h"
#include "dialogs/editor_tables.h"
#include "dialogs/editors.h"
#include "dialogs/show_editor.h"

namespace vorn {

TfrmCameraEditor::TfrmCameraEditor() : EditorWindow(CameraEditorTable, CameraEditorBehaviour) {}

void ShowCameraEditor()
{
    ShowEditor<TfrmCameraEditor>();
}

} // namespace vorn
