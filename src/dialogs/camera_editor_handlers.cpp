// The camera editor's handlers over SceneSettings.
#include "dialogs/camera_editor_handlers.h"

#include "dialogs/value_scales.h"
#include "platform/number_text.h"
#include "scene/scene_settings.h"

#include <iterator>

namespace vorn {
namespace camera_editor {
namespace {

// The edit boxes in OK's store order.
constexpr const char *Edits[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5",
                                 "Edit6", "Edit7", "Edit8", "Edit9"};

} // namespace

void FillFromSettings(EditorControls &form)
{
    const SceneSettingsRecord &s = SceneSettings;
    // Same order as Edits, so index 6 is the near plane in Edit7. The angle is left out because
    // its text comes from the bar.
    const double values[] = {s.StationPoint.X, s.StationPoint.Y, s.StationPoint.Z, s.ViewPoint.X,
                             s.ViewPoint.Y,    s.ViewPoint.Z,    s.NearPlane,      s.FarPlane};
    for (int i = 0; i < 8; ++i)
        form.SetText(Edits[i], platform::FloatToText(values[i]));
    form.SetPosition("ScrollBar1", AngleBarPosition(s.ViewAngle));
    // Needed when the bar already stood at this position, since no change event then fills the
    // box. Because the text is the rounded position, opening with an angle of 44.5 and pressing OK
    // stores 44.
    form.SetText("Edit9", platform::IntToText(form.Position("ScrollBar1")));
}

void cmdOKClick(EditorControls &form)
{
    SceneSettingsRecord &s = SceneSettings;
    // Must stay parallel to Edits, as the loop pairs them by index; the last entry, the angle,
    // belongs to Edit9.
    double *const targets[] = {&s.StationPoint.X, &s.StationPoint.Y, &s.StationPoint.Z,
                               &s.ViewPoint.X,    &s.ViewPoint.Y,    &s.ViewPoint.Z,
                               &s.NearPlane,      &s.FarPlane,       &s.ViewAngle};
    for (int i = 0; i < 9; ++i)
        *targets[i] = platform::TextToFloat(form.Text(Edits[i]));
    form.Close();
}

void cmdCancelClick(EditorControls &form)
{
    // Nothing is written to the settings before OK, so there is nothing to undo.
    form.Close();
}

void Edit9Change(EditorControls &form)
{
    // With the bar at 50, typing 150 moves it to 100 and its handler rewrites the text as 100; the
    // change this raises finds the bar in place and ends the exchange.
    form.SetPosition("ScrollBar1", platform::TextToInt(form.Text("Edit9")));
}

void ScrollBar1Change(EditorControls &form)
{
    form.SetText("Edit9", platform::IntToText(form.Position("ScrollBar1")));
}

namespace {

const EventBinding Bindings[] = {
    {"cmdOK", cmdOKClick},
    {"cmdCancel", cmdCancelClick},
    {"Edit9", Edit9Change},
    {"ScrollBar1", ScrollBar1Change},
};

} // namespace
} // namespace camera_editor

const EditorBehaviour CameraEditorBehaviour{
    camera_editor::FillFromSettings, camera_editor::Bindings, std::size(camera_editor::Bindings)};

} // namespace vorn
