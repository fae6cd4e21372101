// The Win32 background editor TfrmBackGroundEditor: the three bytes every
// frame clears to. The bars and boxes work on the form alone; only OK
// stores.
//
// Implements: ShowBackgroundEditor of dialogs/editors.h, with the shared
// handlers of dialogs/background_editor_handlers.h on EditorWindow.
// System DLLs: user32, gdi32 (through EditorWindow).
#pragma once

#include "dialogs/win32/editor_window.h"

namespace vorn {

class TfrmBackGroundEditor : public EditorWindow {
  public:
    TfrmBackGroundEditor();
};

} // namespace vorn
