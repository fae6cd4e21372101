// The light editor TfrmLightEditor: light 0's ambient colour, stored live
// while its bars move (Cancel does not undo it), and its position vector,
// stored only by OK. Its handlers are the shared ones of
// dialogs/light_editor_handlers.h.
#pragma once

#include "dialogs/qt/colour_bars_form.h"

namespace vorn {

class TfrmLightEditor : public ColourBarsForm {
    Q_OBJECT

  public:
    TfrmLightEditor();

    // The vector X, Y, Z as general number text.
    QLineEdit *Edit1, *Edit2, *Edit3;
};

} // namespace vorn
