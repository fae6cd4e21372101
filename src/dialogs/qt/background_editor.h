// The background editor TfrmBackGroundEditor: the three bytes every frame
// clears to. The bars and boxes work on the form alone; only OK stores.
#pragma once

#include "dialogs/qt/colour_bars_form.h"

namespace vorn {

class TfrmBackGroundEditor : public ColourBarsForm {
    Q_OBJECT

  public:
    TfrmBackGroundEditor();

    // Each bar to 255 - byte, each box to the byte.
    void FillFromSettings();

    // Stores the low eight bits of red, green and blue, each at once, so a
    // text that does not convert stops it part way; then closes.
    void cmdOKClick() override;
};

} // namespace vorn
