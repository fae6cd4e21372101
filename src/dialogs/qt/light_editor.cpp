// The light editor and ShowLightEditor.
#include "dialogs/qt/light_editor.h"

#include "dialogs/editor_tables.h"
#include "dialogs/editors.h"
#include "dialogs/light_editor_handlers.h"
#include "dialogs/show_editor.h"

#include <QLineEdit>

namespace vorn {

// The base is built first, so its Control lookup can already run in these initialisers, and each
// box is found by name just once.
TfrmLightEditor::TfrmLightEditor()
    : ColourBarsForm(LightEditorTable, LightEditorBehaviour), Edit1(Control<QLineEdit>("Edit1")),
      Edit2(Control<QLineEdit>("Edit2")), Edit3(Control<QLineEdit>("Edit3"))
{
}

void ShowLightEditor()
{
    ShowEditor<TfrmLightEditor>();
}

} // namespace vorn
