// The camera editor TfrmCameraEditor: station point, focal point, clipping
// distances and view angle, stored only by OK. Its handlers are the shared
// ones of dialogs/camera_editor_handlers.h.
#pragma once

#include "dialogs/qt/editor_form.h"

class QLineEdit;
class QPushButton;
class QScrollBar;

namespace vorn {

class TfrmCameraEditor : public EditorForm {
    Q_OBJECT

  public:
    TfrmCameraEditor();

    QPushButton *cmdOK, *cmdCancel;
    // Station point X, Y, Z; focal point X, Y, Z; near; far; the angle.
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9;
    // The angle as a whole number 1..100, coupled with Edit9.
    QScrollBar *ScrollBar1;
};

} // namespace vorn
