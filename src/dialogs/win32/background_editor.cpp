// The Win32 background editor and ShowBackgroundEditor.
#include "dialogs/win32/background_editor.h"

#include "dialogs/editor_tables.h"
#include "dialogs/editors.h"
#include "dialogs/value_scales.h"
#include "platform/number_text.h"
#include "scene/scene_settings.h"

namespace vorn {

TfrmBackGroundEditor::TfrmBackGroundEditor() : ColourBarsWindow(BackgroundEditorTable) {}

void TfrmBackGroundEditor::FillFromSettings()
{
    const uint8_t *colour = SceneSettings.BackgroundColor;
    // FillColours takes bar positions, not levels, so a stored byte of 200 goes in as 55.
    FillColours(
        {ColourBarPosition(colour[0]), ColourBarPosition(colour[1]), ColourBarPosition(colour[2])});
}

void TfrmBackGroundEditor::cmdOKClick()
{
    uint8_t *colour = SceneSettings.BackgroundColor;
    // The texts are read, not the bars: with a bar already at 0, a typed 300 leaves it there and
    // stays in the box, so 44 is stored.
    for (int channel = 0; channel < 3; ++channel)
        colour[channel] = ByteOfLevel(platform::TextToInt(ColourText(channel)));
    Close();
}

void ShowBackgroundEditor()
{
    ShowEditor<TfrmBackGroundEditor>();
}

} // namespace vorn
