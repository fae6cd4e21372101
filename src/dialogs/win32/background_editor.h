// The Win32 background editor TfrmBackGroundEditor: the three bytes every
// frame clears to. The bars and boxes work on the form alone; only OK
// stores.
//
// Implements: ShowBackgroundEditor of dialogs/editors.h and the form's
// handlers on ColourBarsWindow. System DLLs: user32 (through EditorWindow).
#pragma once

#include "dialogs/win32/colour_bars_window.h"

namespace vorn {

class TfrmBackGroundEditor : public ColourBarsWindow {
  public:
    TfrmBackGroundEditor();

    // Each bar to 255 - byte, each box to the byte.
    void FillFromSettings();

    // Stores the low eight bits of red, green and blue, each at once, so a
    // text that does not convert stops it part way; then closes.
    void cmdOKClick() override;
};

} // namespace vorn
