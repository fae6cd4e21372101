// The light editor and ShowLightEditor. Alpha and w, the fourth components
// of the ambient colour and the vector, are never read or written here.
#include "dialogs/qt/light_editor.h"

#include "dialogs/editor_tables.h"
#include "dialogs/editors.h"
#include "dialogs/value_scales.h"
#include "platform/number_text.h"
#include "scene/scene_settings.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace vorn {

using platform::FloatToText;
using platform::TextToFloat;
using platform::TextToInt;

TfrmLightEditor::TfrmLightEditor()
    : ColourBarsForm(LightEditorTable), Edit1(Control<QLineEdit>("Edit1")),
      Edit2(Control<QLineEdit>("Edit2")), Edit3(Control<QLineEdit>("Edit3"))
{
}

void TfrmLightEditor::FillFromSettings()
{
    const float *vector = SceneSettings.LightVector;
    Edit1->setText(QString::fromStdString(FloatToText(vector[0])));
    Edit2->setText(QString::fromStdString(FloatToText(vector[1])));
    Edit3->setText(QString::fromStdString(FloatToText(vector[2])));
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
    SceneSettings.LightAmbient[channel] =
        AmbientOfLevel(TextToInt(ColourEdits()[channel]->text().toStdString()));
}

void TfrmLightEditor::cmdOKClick()
{
    for (int channel = 0; channel < 3; ++channel)
        StoreAmbient(channel);
    float *vector = SceneSettings.LightVector;
    vector[0] = ToSingle(TextToFloat(Edit1->text().toStdString()));
    vector[1] = ToSingle(TextToFloat(Edit2->text().toStdString()));
    vector[2] = ToSingle(TextToFloat(Edit3->text().toStdString()));
    accept();
}

void ShowLightEditor()
{
    ShowEditor<TfrmLightEditor>();
}

} // namespace vorn
