// The background editor TfrmBackGroundEditor: the three bytes every frame
// clears to. The bars and boxes work on the form alone; only OK stores. Its
// handlers are the shared ones of dialogs/background_editor_handlers.h.
#pragma once

#include "dialogs/qt/colour_bars_form.h"

namespace vorn {

class TfrmBackGroundEditor : public ColourBarsForm {
    Q_OBJECT

  public:
    TfrmBackGroundEditor();
};

} // namespace vorn
