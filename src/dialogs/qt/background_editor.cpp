// The background editor and ShowBackgroundEditor.
#include "dialogs/qt/background_editor.h"

#include "dialogs/editor_tables.h"
#include "dialogs/editors.h"
#include "dialogs/value_scales.h"
#include "platform/number_text.h"
#include "scene/scene_settings.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace vorn {

TfrmBackGroundEditor::TfrmBackGroundEditor() : ColourBarsForm(BackgroundEditorTable) {}

void TfrmBackGroundEditor::FillFromSettings()
{
    const uint8_t *colour = SceneSettings.BackgroundColor;
    FillColours(
        {ColourBarPosition(colour[0]), ColourBarPosition(colour[1]), ColourBarPosition(colour[2])});
}

void TfrmBackGroundEditor::cmdOKClick()
{
    uint8_t *colour = SceneSettings.BackgroundColor;
    for (int channel = 0; channel < 3; ++channel)
        colour[channel] =
            ByteOfLevel(platform::TextToInt(ColourEdits()[channel]->text().toStdString()));
    accept();
}

void ShowBackgroundEditor()
{
    ShowEditor<TfrmBackGroundEditor>();
}

} // namespace vorn
