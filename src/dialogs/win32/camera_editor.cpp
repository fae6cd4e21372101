// The Win32 camera editor and ShowCameraEditor.
#include "dialogs/win32/camera_editor.h"

#include "dialogs/editor_tables.h"
#include "dialogs/editors.h"
#include "dialogs/value_scales.h"
#include "platform/number_text.h"
#include "scene/scene_settings.h"

namespace vorn {
namespace {

// The edit boxes in OK's store order.
constexpr const char *CameraEdits[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5",
                                       "Edit6", "Edit7", "Edit8", "Edit9"};

} // namespace

TfrmCameraEditor::TfrmCameraEditor() : EditorWindow(CameraEditorTable)
{
    Bind("cmdOK", [this] { cmdOKClick(); });
    Bind("cmdCancel", [this] { cmdCancelClick(); });
    Bind("Edit9", [this] { Edit9Change(); });
    Bind("ScrollBar1", [this] { ScrollBar1Change(); });
}

void TfrmCameraEditor::FillFromSettings()
{
    const SceneSettingsRecord &s = SceneSettings;
    const double values[] = {s.StationPoint.X, s.StationPoint.Y, s.StationPoint.Z, s.ViewPoint.X,
                             s.ViewPoint.Y,    s.ViewPoint.Z,    s.NearPlane,      s.FarPlane};
    for (int i = 0; i < 8; ++i)
        SetText(CameraEdits[i], platform::FloatToText(values[i]));
    SetPosition("ScrollBar1", AngleBarPosition(s.ViewAngle));
    SetText("Edit9", platform::IntToText(Position("ScrollBar1")));
}

void TfrmCameraEditor::cmdOKClick()
{
    SceneSettingsRecord &s = SceneSettings;
    double *const targets[] = {&s.StationPoint.X, &s.StationPoint.Y, &s.StationPoint.Z,
                               &s.ViewPoint.X,    &s.ViewPoint.Y,    &s.ViewPoint.Z,
                               &s.NearPlane,      &s.FarPlane,       &s.ViewAngle};
    for (int i = 0; i < 9; ++i)
        *targets[i] = platform::TextToFloat(Text(CameraEdits[i]));
    Close();
}

void TfrmCameraEditor::Edit9Change()
{
    SetPosition("ScrollBar1", platform::TextToInt(Text("Edit9")));
}

void TfrmCameraEditor::ScrollBar1Change()
{
    SetText("Edit9", platform::IntToText(Position("ScrollBar1")));
}

void ShowCameraEditor()
{
    ShowEditor<TfrmCameraEditor>();
}

} // namespace vorn
