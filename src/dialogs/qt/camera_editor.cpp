// The camera editor and ShowCameraEditor.
#include "dialogs/qt/camera_editor.h"

#include "dialogs/editors.h"
#include "dialogs/value_scales.h"
#include "platform/number_text.h"
#include "scene/scene_settings.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace vorn {

using platform::FloatToText;
using platform::IntToText;

TfrmCameraEditor::TfrmCameraEditor()
    : EditorForm("frmCameraEditor", QStringLiteral("Camera Editor"), QSize(326, 249),
                 Placement::ScreenCentre)
{
    cmdOK = MakeButton(this, "cmdOK", QStringLiteral("OK"), QRect(96, 216, 65, 25));
    cmdCancel = MakeButton(this, "cmdCancel", QStringLiteral("Cancel"), QRect(168, 216, 65, 25));

    const auto station = MakePointGroup(this, "GroupBox1", QStringLiteral("Station Point"),
                                        QRect(8, 8, 153, 97), 1, 113);
    Edit1 = station[0];
    Edit2 = station[1];
    Edit3 = station[2];
    const auto focal = MakePointGroup(this, "GroupBox2", QStringLiteral("Focal Point"),
                                      QRect(168, 8, 153, 97), 4, 113);
    Edit4 = focal[0];
    Edit5 = focal[1];
    Edit6 = focal[2];

    QGroupBox *angle =
        MakeGroupBox(this, "GroupBox4", QStringLiteral("View Angle"), QRect(8, 112, 313, 41));
    MakeLabel(angle, "Label9", QStringLiteral("Angle"), QRect(8, 16, 27, 13));
    Edit9 = MakeEdit(angle, "Edit9", QRect(48, 16, 105, 21), QStringLiteral("Edit9"));
    ScrollBar1 = MakeScrollBar(angle, "ScrollBar1", Qt::Horizontal, QRect(160, 16, 145, 17),
                               AngleBarMin, AngleBarMax);

    QGroupBox *clipping =
        MakeGroupBox(this, "GroupBox3", QStringLiteral("Clipping Plane"), QRect(8, 160, 313, 49));
    MakeLabel(clipping, "Label7", QStringLiteral("Near"), QRect(8, 16, 23, 13));
    MakeLabel(clipping, "Label8", QStringLiteral("Far"), QRect(168, 16, 15, 13));
    Edit7 = MakeEdit(clipping, "Edit7", QRect(32, 16, 113, 21), QStringLiteral("Edit7"));
    Edit8 = MakeEdit(clipping, "Edit8", QRect(192, 16, 113, 21), QStringLiteral("Edit8"));

    // The form's order runs OK, Cancel, then the boxes: station, focal,
    // clipping, angle.
    SetTabOrder({cmdOK, cmdCancel, Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9,
                 ScrollBar1});

    Bind(cmdOK, &QPushButton::clicked, [this] { cmdOKClick(); });
    Bind(cmdCancel, &QPushButton::clicked, [this] { cmdCancelClick(); });
    Bind(Edit9, &QLineEdit::textChanged, [this] { Edit9Change(); });
    Bind(ScrollBar1, &QScrollBar::valueChanged, [this] { ScrollBar1Change(); });

    cmdOK->setFocus();
}

void TfrmCameraEditor::FillFromSettings()
{
    const SceneSettingsRecord &s = SceneSettings;
    const double values[] = {s.StationPoint.X, s.StationPoint.Y, s.StationPoint.Z, s.ViewPoint.X,
                             s.ViewPoint.Y,    s.ViewPoint.Z,    s.NearPlane,      s.FarPlane};
    QLineEdit *const edits[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8};
    for (int i = 0; i < 8; ++i)
        edits[i]->setText(FloatToText(values[i]));
    ScrollBar1->setValue(AngleBarPosition(s.ViewAngle));
    Edit9->setText(IntToText(ScrollBar1->value()));
}

void TfrmCameraEditor::cmdOKClick()
{
    SceneSettingsRecord &s = SceneSettings;
    double *const targets[] = {&s.StationPoint.X, &s.StationPoint.Y, &s.StationPoint.Z,
                               &s.ViewPoint.X,    &s.ViewPoint.Y,    &s.ViewPoint.Z,
                               &s.NearPlane,      &s.FarPlane,       &s.ViewAngle};
    QLineEdit *const edits[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9};
    for (int i = 0; i < 9; ++i)
        *targets[i] = platform::TextToFloat(edits[i]->text());
    accept();
}

void TfrmCameraEditor::Edit9Change()
{
    ScrollBar1->setValue(platform::TextToInt(Edit9->text()));
}

void TfrmCameraEditor::ScrollBar1Change()
{
    Edit9->setText(IntToText(ScrollBar1->value()));
}

void ShowCameraEditor()
{
    ShowEditor<TfrmCameraEditor>();
}

} // namespace vorn
