// The camera editor and ShowCameraEditor.
#include "dialogs/qt/camera_editor.h"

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
using platform::IntToText;

TfrmCameraEditor::TfrmCameraEditor()
    : EditorForm(CameraEditorTable), cmdOK(Control<QPushButton>("cmdOK")),
      cmdCancel(Control<QPushButton>("cmdCancel")), Edit1(Control<QLineEdit>("Edit1")),
      Edit2(Control<QLineEdit>("Edit2")), Edit3(Control<QLineEdit>("Edit3")),
      Edit4(Control<QLineEdit>("Edit4")), Edit5(Control<QLineEdit>("Edit5")),
      Edit6(Control<QLineEdit>("Edit6")), Edit7(Control<QLineEdit>("Edit7")),
      Edit8(Control<QLineEdit>("Edit8")), Edit9(Control<QLineEdit>("Edit9")),
      ScrollBar1(Control<QScrollBar>("ScrollBar1"))
{
    Bind(cmdOK, &QPushButton::clicked, [this] { cmdOKClick(); });
    Bind(cmdCancel, &QPushButton::clicked, [this] { cmdCancelClick(); });
    Bind(Edit9, &QLineEdit::textChanged, [this] { Edit9Change(); });
    Bind(ScrollBar1, &QScrollBar::valueChanged, [this] { ScrollBar1Change(); });
}

void TfrmCameraEditor::FillFromSettings()
{
    const SceneSettingsRecord &s = SceneSettings;
    const double values[] = {s.StationPoint.X, s.StationPoint.Y, s.StationPoint.Z, s.ViewPoint.X,
                             s.ViewPoint.Y,    s.ViewPoint.Z,    s.NearPlane,      s.FarPlane};
    QLineEdit *const edits[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8};
    for (int i = 0; i < 8; ++i)
        edits[i]->setText(QString::fromStdString(FloatToText(values[i])));
    ScrollBar1->setValue(AngleBarPosition(s.ViewAngle));
    Edit9->setText(QString::fromStdString(IntToText(ScrollBar1->value())));
}

void TfrmCameraEditor::cmdOKClick()
{
    SceneSettingsRecord &s = SceneSettings;
    double *const targets[] = {&s.StationPoint.X, &s.StationPoint.Y, &s.StationPoint.Z,
                               &s.ViewPoint.X,    &s.ViewPoint.Y,    &s.ViewPoint.Z,
                               &s.NearPlane,      &s.FarPlane,       &s.ViewAngle};
    QLineEdit *const edits[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9};
    for (int i = 0; i < 9; ++i)
        *targets[i] = platform::TextToFloat(edits[i]->text().toStdString());
    accept();
}

void TfrmCameraEditor::Edit9Change()
{
    ScrollBar1->setValue(platform::TextToInt(Edit9->text().toStdString()));
}

void TfrmCameraEditor::ScrollBar1Change()
{
    Edit9->setText(QString::fromStdString(IntToText(ScrollBar1->value())));
}

void ShowCameraEditor()
{
    ShowEditor<TfrmCameraEditor>();
}

} // namespace vorn
