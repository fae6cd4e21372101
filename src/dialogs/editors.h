// The three modal settings editors the viewer's menu opens. Each creates
// its dialog with no owner, fills it from SceneSettings, shows it modally,
// destroys it, and drops silently any failure that escapes those steps.
#pragma once

namespace vorn {

void ShowCameraEditor();
void ShowLightEditor();
void ShowBackgroundEditor();

} // namespace vorn
