// The camera editor TfrmCameraEditor: station point, focal point, clipping
// distances and view angle, stored only by OK.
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

    // The eight distances as general number text, then the angle rounded
    // halves to even and limited to 1..100 into both angle controls.
    void FillFromSettings();

    // Converts the nine texts in turn and stores each at once, so a text
    // that does not convert stops it part way; then closes. The angle is the
    // text of Edit9, not the bar: a number left there outside 1..100 is
    // stored as it stands.
    void cmdOKClick();
    void cmdCancelClick() { reject(); }
    // The text changed: the bar moves to its number, limited to 1..100. When
    // that really moves the bar, the bar's handler writes the limited number
    // back; otherwise the typed text stays.
    void Edit9Change();
    // The bar moved: Edit9 shows the position.
    void ScrollBar1Change();
};

} // namespace vorn
