// The background editor's handlers over SceneSettings.
#include "dialogs/background_editor_handlers.h"

#include "dialogs/colour_bars_handlers.h"
#include "dialogs/value_scales.h"
#include "platform/number_text.h"
#include "scene/scene_settings.h"

namespace vorn {
namespace background_editor {

// Turns each stored byte into a bar position, so a byte of 200 puts its bar at 55. The box texts
// are then read back from the bars, not taken from the bytes.
void FillFromSettings(EditorControls &form)
{
    const uint8_t *colour = SceneSettings.BackgroundColor;
    colour_bars::FillColours(form, {ColourBarPosition(colour[0]), ColourBarPosition(colour[1]),
                                    ColourBarPosition(colour[2])});
}

void cmdOKClick(EditorControls &form)
{
    // Reads the boxes, not the bars. With the bar already at 0, a typed 300 stays in its box, and
    // OK stores its low eight bits, 44.
    uint8_t *colour = SceneSettings.BackgroundColor;
    for (int channel = 0; channel < 3; ++channel)
        colour[channel] = ByteOfLevel(platform::TextToInt(form.Text(colour_bars::Edits[channel])));
    form.Close();
}

namespace {

// Static storage keeps the data pointer handed to the behaviour below valid for the whole run.
constexpr auto Bindings =
    colour_bars::Bindings<colour_bars::ScrollBarChange<0>, colour_bars::ScrollBarChange<1>,
                          colour_bars::ScrollBarChange<2>, cmdOKClick>;

} // namespace
} // namespace background_editor

const EditorBehaviour BackgroundEditorBehaviour{background_editor::FillFromSettings,
                                                background_editor::Bindings.data(),
                                                background_editor::Bindings.size()};

} // namespace vorn
