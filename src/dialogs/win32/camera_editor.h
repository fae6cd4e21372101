// The Win32 camera editor TfrmCameraEditor: station point, focal point,
// clipping distances and view angle, stored only by OK.
//
// Implements: ShowCameraEditor of dialogs/editors.h and the form's handlers
// on EditorWindow. System DLLs: user32 (through EditorWindow).
#pragma once

#include "dialogs/win32/editor_window.h"

namespace vorn {

class TfrmCameraEditor : public EditorWindow {
  public:
    TfrmCameraEditor();

    // Station point X, Y, Z; focal point X, Y, Z; near; far: Edit1..Edit8.
    // The angle: Edit9 with ScrollBar1, a whole number 1..100.

    // The eight distances as general number text, then the angle rounded
    // halves to even and limited to 1..100 into both angle controls.
    void FillFromSettings();

    // Converts the nine texts in turn and stores each at once, so a text
    // that does not convert stops it part way; then closes. The angle is the
    // text of Edit9, not the bar: a number left there outside 1..100 is
    // stored as it stands.
    void cmdOKClick();
    void cmdCancelClick() { Close(); }
    // The text changed: the bar moves to its number, limited to 1..100. When
    // that really moves the bar, the bar's handler writes the limited number
    // back; otherwise the typed text stays.
    void Edit9Change();
    // The bar moved: Edit9 shows the position.
    void ScrollBar1Change();
};

} // namespace vorn
