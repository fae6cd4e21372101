// The shape of an editor's control table: the form (class, caption, client
// size, font, placement) and one row per control (kind, name, parent, pixel
// rectangle, caption, tab order, scroll range). Both front ends build their
// forms from the same rows, so a layout differs between them only in a builder.
#pragma once

#include <cstddef>
#include <vector>

namespace vorn {

enum class ControlKind {
    PushButton,
    GroupBox, // a frame with a caption that holds other controls
    Label,
    Edit,
    HorizontalScrollBar,
    VerticalScrollBar,
};

// A scroll bar's range, the thumb's page size (0: the smallest thumb) and
// the steps of an arrow click and of a click in the trough.
struct ScrollRange {
    int min;
    int max;
    int pageSize;
    int lineStep;
    int troughStep;
};

constexpr int NoTabOrder = -1;

struct ControlDesign {
    ControlKind kind;
    const char *name;
    const char *parent; // the group box the control sits in; nullptr: the form
    int left;           // pixels, relative to the parent
    int top;
    int width;
    int height;
    // A button's, label's or group box's caption; an edit box's text when
    // the form is made; "" for none.
    const char *text;
    int tabOrder;      // among the controls of the same parent; NoTabOrder: none
    ScrollRange range; // scroll bars only; a new bar stands at range.min
};

enum class FormPlacement {
    ScreenCentre,  // centred on the primary screen
    DesktopCentre, // centred on the union of all screens
};

struct FontDesign {
    const char *family;
    int pixelHeight; // character height, without internal leading
};

struct FormDesign {
    const char *className;  // the window class, e.g. TfrmCameraEditor
    const char *objectName; // e.g. frmCameraEditor
    const char *caption;
    int clientWidth; // pixels
    int clientHeight;
    FormPlacement placement;
    FontDesign font;
    const char *firstFocus;   // the control that has the focus when shown
    const char *cancelButton; // the button Esc presses
    const ControlDesign *controls;
    std::size_t controlCount;

    const ControlDesign *begin() const { return controls; }
    const ControlDesign *end() const { return controls + controlCount; }
};

// The row named name; throws std::out_of_range when the form has none.
const ControlDesign &Control(const FormDesign &form, const char *name);

// Whether Tab visits controls of this kind.
bool TakesFocus(ControlKind kind);

// Every control in the order Tab walks them: the controls of one parent by
// their tab order, a group box followed at once by its own controls, and
// controls without a tab order (labels) after the others of their parent.
std::vector<const ControlDesign *> InTabOrder(const FormDesign &form);

// The names of the controls Tab visits, first to last.
std::vector<const char *> TabSequence(const FormDesign &form);

// The control's left and top on the form's client area, its parents'
// offsets added.
struct FormPoint {
    int left;
    int top;
};
FormPoint PositionOnForm(const FormDesign &form, const ControlDesign &control);

} // namespace vorn
