// The light editor's handlers over SceneSettings.
#include "dialogs/light_editor_handlers.h"

#include "dialogs/colour_bars_handlers.h"
#include "dialogs/value_scales.h"
#include "platform/number_text.h"
#include "scene/scene_settings.h"

namespace vorn {
namespace light_editor {
namespace {

// Carries light 0's colour and vector between SceneSettings and the form, keeping no state of its
// own. Text is the common route: a moved bar first updates its edit box, and both that handler and
// OK then store the colour from the boxes. The index here is also the axis in LightVector.
constexpr const char *VectorEdits[] = {"Edit1", "Edit2", "Edit3"};

// The component of channel from the text of its edit box.
void StoreAmbient(EditorControls &form, int channel)
{
    SceneSettings.LightAmbient[channel] =
        AmbientOfLevel(platform::TextToInt(form.Text(colour_bars::Edits[channel])));
}

} // namespace

void FillFromSettings(EditorControls &form)
{
    const float *vector = SceneSettings.LightVector;
    for (int axis = 0; axis < 3; ++axis)
        form.SetText(VectorEdits[axis], platform::FloatToText(vector[axis]));
    const float *ambient = SceneSettings.LightAmbient;
    colour_bars::FillColours(form, {AmbientBarPosition(ambient[0]), AmbientBarPosition(ambient[1]),
                                    AmbientBarPosition(ambient[2])});
}

void ScrollBarChange(EditorControls &form, int channel)
{
    // Must come first: StoreAmbient reads the edit box, which would otherwise still hold the
    // previous level.
    colour_bars::ScrollBarChange(form, channel);
    StoreAmbient(form, channel);
}

void cmdOKClick(EditorControls &form)
{
    for (int channel = 0; channel < 3; ++channel)
        StoreAmbient(form, channel);
    for (int axis = 0; axis < 3; ++axis)
        SceneSettings.LightVector[axis] =
            ToSingle(platform::TextToFloat(form.Text(VectorEdits[axis])));
    // Reached only when all six texts have converted; a failure leaves the form open.
    form.Close();
}

namespace {

// An EditorHandler receives only the form, so each bar gets its own instantiation with the channel
// fixed.
constexpr auto Bindings =
    colour_bars::Bindings<ScrollBarChange<0>, ScrollBarChange<1>, ScrollBarChange<2>, cmdOKClick>;

} // namespace
} // namespace light_editor

const EditorBehaviour LightEditorBehaviour{
    light_editor::FillFromSettings, light_editor::Bindings.data(), light_editor::Bindings.size()};

} // namespace vorn
