// The Win32 light editor TfrmLightEditor: light 0's ambient colour, stored
// live while its bars move (Cancel does not undo it), and its position
// vector, stored only by OK.
//
// Implements: ShowLightEditor of dialogs/editors.h, with the shared
// handlers of dialogs/light_editor_handlers.h on EditorWindow.
// System DLLs: user32, gdi32 (through EditorWindow).
#pragma once

#include "dialogs/win32/editor_window.h"

namespace vorn {

class TfrmLightEditor : public EditorWindow {
  public:
    TfrmLightEditor();
};

} // namespace vorn
