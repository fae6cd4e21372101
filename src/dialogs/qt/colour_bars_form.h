// The colour half that the light and background editors share: three
// inverted vertical bars with their edit boxes, the White, Gray and Black
// presets, and OK and Cancel. Their handlers are the shared ones of
// dialogs/colour_bars_handlers.h.
#pragma once

#include "dialogs/qt/editor_form.h"

class QLineEdit;
class QPushButton;
class QScrollBar;

namespace vorn {

class ColourBarsForm : public EditorForm {
    Q_OBJECT

  public:
    // Red, green and blue: ScrollBar1 with Edit4, ScrollBar2 with Edit5,
    // ScrollBar3 with Edit6. An edit box holds a level v, its bar stands at
    // 255 - v, so the thumb at the top is the brightest.
    QScrollBar *ScrollBar1, *ScrollBar2, *ScrollBar3;
    QLineEdit *Edit4, *Edit5, *Edit6;
    QPushButton *cmdOK, *cmdCancel, *cmdWhite, *cmdGray, *cmdBlack;

  protected:
    // The form of table, which holds the colour controls under these names.
    ColourBarsForm(const FormDesign &table, const EditorBehaviour &behaviour);
};

} // namespace vorn
