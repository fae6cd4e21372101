// The Win32 light editor and ShowLightEditor.
#include "dialogs/win32/light_editor.h"

#include "dialogs/editor_tables.h"
#include "dialogs/editors.h"
#include "dialogs/light_editor_handlers.h"
#include "dialogs/show_editor.h"

namespace vorn {

TfrmLightEditor::TfrmLightEditor() : EditorWindow(LightEditorTable, LightEditorBehaviour) {}

void ShowLightEditor()
{
    ShowEditor<TfrmLightEditor>();
}

} // namespace vorn
