// The colour controls of the light and background forms, by name.
#include "dialogs/qt/colour_bars_form.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace vorn {

// Lets EditorForm build the widgets from the table and bind the handlers, then looks up each
// colour control by name. The base has to be constructed first, since the widgets do not exist
// before; they belong to their Qt parents, not to these pointers.
ColourBarsForm::ColourBarsForm(const FormDesign &table, const EditorBehaviour &behaviour)
    : EditorForm(table, behaviour), ScrollBar1(Control<QScrollBar>("ScrollBar1")),
      ScrollBar2(Control<QScrollBar>("ScrollBar2")), ScrollBar3(Control<QScrollBar>("ScrollBar3")),
      Edit4(Control<QLineEdit>("Edit4")), Edit5(Control<QLineEdit>("Edit5")),
      Edit6(Control<QLineEdit>("Edit6")), cmdOK(Control<QPushButton>("cmdOK")),
      cmdCancel(Control<QPushButton>("cmdCancel")), cmdWhite(Control<QPushButton>("cmdWhite")),
      cmdGray(Control<QPushButton>("cmdGray")), cmdBlack(Control<QPushButton>("cmdBlack"))
{
}

} // namespace vorn
