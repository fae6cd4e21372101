// The Win32 camera editor TfrmCameraEditor: station point, focal point,
// clipping distances and view angle, stored only by OK.
//
// Implements: ShowCameraEditor of dialogs/editors.h, with the shared
// handlers of dialogs/camera_editor_handlers.h on EditorWindow.
// System DLLs: user32, gdi32 (through EditorWindow).
#pragma once

#include "dialogs/win32/editor_window.h"

namespace vorn {

class TfrmCameraEditor : public EditorWindow {
  public:
    TfrmCameraEditor();
};

} // namespace vorn
