// The background editor and ShowBackgroundEditor.
#include "dialogs/qt/background_editor.h"

#include "dialogs/background_editor_handlers.h"
#include "dialogs/editor_tables.h"
#include "dialogs/editors.h"
#include "dialogs/show_editor.h"

namespace vorn {

// Joins the background table and behaviour into one form for ShowEditor to run; the controls and
// handlers all come from the base classes.
TfrmBackGroundEditor::TfrmBackGroundEditor()
    : ColourBarsForm(BackgroundEditorTable, BackgroundEditorBehaviour)
{
}

void ShowBackgroundEditor()
{
    ShowEditor<TfrmBackGroundEditor>();
}

} // namespace vorn
