// The control tables of the camera, light and background editors, which the
// Qt and the Win32 editors are both built from.
#pragma once

#include "dialogs/control_table.h"

namespace vorn {

extern const FormDesign CameraEditorTable;     // TfrmCameraEditor
extern const FormDesign LightEditorTable;      // TfrmLightEditor
extern const FormDesign BackgroundEditorTable; // TfrmBackGroundEditor

} // namespace vorn
