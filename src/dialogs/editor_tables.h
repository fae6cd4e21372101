// The control tables of the camera, light and background editors, which the
// Qt and the Win32 editors are both built from.
#pragma once

#include "dialogs/control_table.h"

namespace vorn {

extern const FormSpec CameraEditorTable;     // TfrmCameraEditor
extern const FormSpec LightEditorTable;      // TfrmLightEditor
extern const FormSpec BackgroundEditorTable; // TfrmBackGroundEditor

} // namespace vorn
