// The Win32 light editor TfrmLightEditor: light 0's ambient colour, stored
// live while its bars move (Cancel does not undo it), and its position
// vector, stored only by OK.
//
// Implements: ShowLightEditor of dialogs/editors.h and the form's handlers
// on ColourBarsWindow. System DLLs: user32 (through EditorWindow).
#pragma once

#include "dialogs/win32/colour_bars_window.h"

namespace vorn {

class TfrmLightEditor : public ColourBarsWindow {
  public:
    TfrmLightEditor();

    // The vector X, Y, Z as general number text: Edit1, Edit2, Edit3.

    // The vector into Edit1..Edit3, then the ambient colour into the bars
    // (which already stores it back, as level / 100) and the colour boxes.
    void FillFromSettings();

    // Stores red, green, blue (level / 100), then the vector X, Y, Z, each at
    // once, so a text that does not convert stops it part way; then closes.
    void cmdOKClick() override;

  protected:
    // Stores the component the bar now shows, read back from its edit box.
    void ColourBarChanged(int channel) override;

  private:
    void StoreAmbient(int channel);
};

} // namespace vorn
