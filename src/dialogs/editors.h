// The three modal settings editors the viewer's menu opens. Each creates
// its dialog with no owner, fills it from SceneSettings, shows it modally,
// destroys it, and drops silently any failure that escapes those steps.
#pragma once

namespace vorn {

// Each runs on the GUI thread and returns when its form has closed; called
// from any other thread, or with no widgets application, it does nothing.
// The forms' modal loops may leave another OpenGL context current: a caller
// that issues GL afterwards makes its own context current again.
//
// Camera: station point, focal point, clipping distances and view angle,
// stored only by OK (TfrmCameraEditor, camera_editor.h).
void ShowCameraEditor();
// Light 0: the ambient colour, stored live while the bars move and kept by
// Cancel, and the position vector, stored only by OK (TfrmLightEditor,
// light_editor.h).
void ShowLightEditor();
// The background colour, stored only by OK (TfrmBackGroundEditor,
// background_editor.h).
void ShowBackgroundEditor();

} // namespace vorn
