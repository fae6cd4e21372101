// The Win32 light editor and ShowLightEditor. Alpha and w, the fourth
// components of the ambient colour and the vector, are never read or
// written here.
#include "dialogs/win32/light_editor.h"

#include "dialogs/editor_tables.h"
#include "dialogs/editors.h"
#include "dialogs/value_scales.h"
#include "platform/number_text.h"
#include "scene/scene_settings.h"

namespace vorn {
namespace {

constexpr const char *VectorEdits[] = {"Edit1", "Edit2", "Edit3"};

} // namespace

TfrmLightEditor::TfrmLightEditor() : ColourBarsWindow(LightEditorTable) {}

void TfrmLightEditor::FillFromSettings()
{
    const float *vector = SceneSettings.LightVector;
    for (int axis = 0; axis < 3; ++axis)
        SetText(VectorEdits[axis], platform::FloatToText(vector[axis]));
    const float *ambient = SceneSettings.LightAmbient;
    FillColours({AmbientBarPosition(ambient[0]), AmbientBarPosition(ambient[1]),
                 AmbientBarPosition(ambient[2])});
}

void TfrmLightEditor::ColourBarChanged(int channel)
{
    StoreAmbient(channel);
}

void TfrmLightEditor::StoreAmbient(int channel)
{
    SceneSettings.LightAmbient[channel] = AmbientOfLevel(platform::TextToInt(ColourText(channel)));
}

void TfrmLightEditor::cmdOKClick()
{
    for (int channel = 0; channel < 3; ++channel)
        StoreAmbient(channel);
    for (int axis = 0; axis < 3; ++axis)
        SceneSettings.LightVector[axis] = ToSingle(platform::TextToFloat(Text(VectorEdits[axis])));
    Close();
}

void ShowLightEditor()
{
    ShowEditor<TfrmLightEditor>();
}

} // namespace vorn
