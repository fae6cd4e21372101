// The three editors' forms and controls as data: pixel rectangles for the
// small dialog font, captions, tab orders and scroll ranges.
#include "dialogs/editor_tables.h"

#include "dialogs/value_scales.h"

#include <iterator>

namespace vorn {
namespace {

using K = ControlKind;

// Describes the three forms as constant rows that the form builders read. Each FormDesign points
// at its array of controls and takes the count from it, so a row can be added without touching the
// form's entry. Rows are tied together by name: a child names its group box, and the handlers name
// the boxes and bars they work on, so a renamed control must be renamed there too.
constexpr FontDesign DialogFont{"MS Sans Serif", 11};
// Fills the range of rows that are not scroll bars, where it is not used.
constexpr ScrollRange NoRange{0, 0, 0, 0, 0};
// A new bar stands at its minimum, so an opening angle equal to AngleBarMin does not move it and
// its change handler does not run.
constexpr ScrollRange AngleRange{AngleBarMin, AngleBarMax, 0, 1, 1};
// The bar holds 255 - level, so the minimum of 0 at the top means full brightness; level 200
// stands at position 55.
constexpr ScrollRange ColourRange{0, ColourBarMax, 0, 1, 1};
constexpr int No = NoTabOrder;

// Tab follows the numbers, not the rows: GroupBox3 has 4 and GroupBox4 has 5, so Edit7 and Edit8
// are reached before Edit9 and ScrollBar1. Numbers start again at 0 inside each group box. Names
// must be unique across the whole form, since a lookup by name ignores the parent and returns the
// first match.
const ControlDesign CameraControls[] = {
    {K::PushButton, "cmdOK", nullptr, 96, 216, 65, 25, "OK", 0, NoRange},
    {K::PushButton, "cmdCancel", nullptr, 168, 216, 65, 25, "Cancel", 1, NoRange},
    {K::GroupBox, "GroupBox1", nullptr, 8, 8, 153, 97, "Station Point", 2, NoRange},
    {K::Label, "Label1", "GroupBox1", 8, 16, 7, 13, "X", No, NoRange},
    {K::Label, "Label2", "GroupBox1", 8, 40, 7, 13, "Y", No, NoRange},
    {K::Label, "Label3", "GroupBox1", 8, 64, 7, 13, "Z", No, NoRange},
    {K::Edit, "Edit1", "GroupBox1", 32, 16, 113, 21, "Edit1", 0, NoRange},
    {K::Edit, "Edit2", "GroupBox1", 32, 40, 113, 21, "Edit2", 1, NoRange},
    {K::Edit, "Edit3", "GroupBox1", 32, 64, 113, 21, "Edit3", 2, NoRange},
    {K::GroupBox, "GroupBox2", nullptr, 168, 8, 153, 97, "Focal Point", 3, NoRange},
    {K::Label, "Label4", "GroupBox2", 8, 16, 7, 13, "X", No, NoRange},
    {K::Label, "Label5", "GroupBox2", 8, 40, 7, 13, "Y", No, NoRange},
    {K::Label, "Label6", "GroupBox2", 8, 64, 7, 13, "Z", No, NoRange},
    {K::Edit, "Edit4", "GroupBox2", 32, 16, 113, 21, "Edit4", 0, NoRange},
    {K::Edit, "Edit5", "GroupBox2", 32, 40, 113, 21, "Edit5", 1, NoRange},
    {K::Edit, "Edit6", "GroupBox2", 32, 64, 113, 21, "Edit6", 2, NoRange},
    {K::GroupBox, "GroupBox4", nullptr, 8, 112, 313, 41, "View Angle", 5, NoRange},
    {K::Label, "Label9", "GroupBox4", 8, 16, 27, 13, "Angle", No, NoRange},
    {K::Edit, "Edit9", "GroupBox4", 48, 16, 105, 21, "Edit9", 0, NoRange},
    {K::HorizontalScrollBar, "ScrollBar1", "GroupBox4", 160, 16, 145, 17, "", 1, AngleRange},
    {K::GroupBox, "GroupBox3", nullptr, 8, 160, 313, 49, "Clipping Plane", 4, NoRange},
    {K::Label, "Label7", "GroupBox3", 8, 16, 23, 13, "Near", No, NoRange},
    {K::Label, "Label8", "GroupBox3", 168, 16, 15, 13, "Far", No, NoRange},
    // Starts 8 pixels right of the other boxes' edits, so "Near" in the
    // fonts either build shows (27 pixels wide) clears it.
    {K::Edit, "Edit7", "GroupBox3", 40, 16, 105, 21, "Edit7", 0, NoRange},
    {K::Edit, "Edit8", "GroupBox3", 192, 16, 113, 21, "Edit8", 1, NoRange},
};

// The colour boxes start empty and are filled at the opening, while the bars start at 0. Tab goes
// from Cancel into the Light Vector box, then to White, Black (10) and Gray (11), although Gray
// stands between the other two on the form.
const ControlDesign LightControls[] = {
    {K::Label, "Label4", nullptr, 8, 272, 20, 13, "Red", No, NoRange},
    {K::Label, "Label5", nullptr, 56, 272, 29, 13, "Green", No, NoRange},
    {K::Label, "Label6", nullptr, 104, 272, 21, 13, "Blue", No, NoRange},
    {K::VerticalScrollBar, "ScrollBar1", nullptr, 9, 112, 16, 150, "", 0, ColourRange},
    {K::VerticalScrollBar, "ScrollBar2", nullptr, 57, 112, 16, 150, "", 1, ColourRange},
    {K::VerticalScrollBar, "ScrollBar3", nullptr, 105, 112, 16, 150, "", 2, ColourRange},
    {K::Edit, "Edit4", nullptr, 8, 288, 40, 21, "", 3, NoRange},
    {K::Edit, "Edit5", nullptr, 56, 288, 40, 21, "", 4, NoRange},
    {K::Edit, "Edit6", nullptr, 104, 288, 40, 21, "", 5, NoRange},
    {K::PushButton, "cmdOK", nullptr, 8, 320, 65, 25, "OK", 6, NoRange},
    {K::PushButton, "cmdCancel", nullptr, 80, 320, 65, 25, "Cancel", 7, NoRange},
    {K::GroupBox, "GroupBox1", nullptr, 8, 8, 113, 97, "Light Vector", 8, NoRange},
    {K::Label, "Label1", "GroupBox1", 8, 16, 7, 13, "X", No, NoRange},
    {K::Label, "Label2", "GroupBox1", 8, 40, 7, 13, "Y", No, NoRange},
    {K::Label, "Label3", "GroupBox1", 8, 64, 7, 13, "Z", No, NoRange},
    {K::Edit, "Edit1", "GroupBox1", 32, 16, 73, 21, "Edit1", 0, NoRange},
    {K::Edit, "Edit2", "GroupBox1", 32, 40, 73, 21, "Edit2", 1, NoRange},
    {K::Edit, "Edit3", "GroupBox1", 32, 64, 73, 21, "Edit3", 2, NoRange},
    {K::PushButton, "cmdWhite", nullptr, 128, 112, 75, 25, "White", 9, NoRange},
    {K::PushButton, "cmdGray", nullptr, 128, 176, 75, 25, "Gray", 11, NoRange},
    {K::PushButton, "cmdBlack", nullptr, 128, 240, 75, 25, "Black", 10, NoRange},
};

// Uses the same names for the colour controls as the light form, because the shared colour
// handlers find them by name. With no vector box above, the bars, colour boxes, OK and Cancel
// stand 104 pixels higher: Edit4 is at 184 instead of 288.
const ControlDesign BackgroundControls[] = {
    {K::Label, "Label4", nullptr, 8, 168, 20, 13, "Red", No, NoRange},
    {K::Label, "Label5", nullptr, 56, 168, 29, 13, "Green", No, NoRange},
    {K::Label, "Label6", nullptr, 104, 168, 21, 13, "Blue", No, NoRange},
    {K::VerticalScrollBar, "ScrollBar1", nullptr, 9, 8, 16, 150, "", 0, ColourRange},
    {K::VerticalScrollBar, "ScrollBar2", nullptr, 57, 8, 16, 150, "", 1, ColourRange},
    {K::VerticalScrollBar, "ScrollBar3", nullptr, 105, 8, 16, 150, "", 2, ColourRange},
    {K::Edit, "Edit4", nullptr, 8, 184, 40, 21, "", 3, NoRange},
    {K::Edit, "Edit5", nullptr, 56, 184, 40, 21, "", 4, NoRange},
    {K::Edit, "Edit6", nullptr, 104, 184, 40, 21, "", 5, NoRange},
    {K::PushButton, "cmdOK", nullptr, 8, 216, 65, 25, "OK", 6, NoRange},
    {K::PushButton, "cmdCancel", nullptr, 80, 216, 65, 25, "Cancel", 7, NoRange},
    {K::PushButton, "cmdWhite", nullptr, 128, 8, 75, 25, "White", 8, NoRange},
    {K::PushButton, "cmdGray", nullptr, 128, 72, 75, 25, "Gray", 10, NoRange},
    {K::PushButton, "cmdBlack", nullptr, 128, 134, 75, 25, "Black", 9, NoRange},
};

} // namespace

// The extern declaration in the header gives this const object external linkage; without that
// include it would be local to this file. The client size must hold the rows: the widest boxes end
// at 8 + 313 = 321 of 326, the buttons at 216 + 25 = 241 of 249.
const FormDesign CameraEditorTable{
    "TfrmCameraEditor",          "frmCameraEditor", "Camera Editor", 326,         249,
    FormPlacement::ScreenCentre, DialogFont,        "cmdOK",         "cmdCancel", CameraControls,
    std::size(CameraControls),
};

// The first focus must name a row of the table; ScrollBar1 is also the first stop of Tab here.
const FormDesign LightEditorTable{
    "TfrmLightEditor",
    "frmLightEditor",
    "Light Editor",
    211,
    349,
    FormPlacement::DesktopCentre,
    DialogFont,
    "ScrollBar1",
    "cmdCancel",
    LightControls,
    std::size(LightControls),
};

// The preset buttons end at 128 + 75 = 203 of the 209 pixels, OK and Cancel at 216 + 25 = 241 of
// 247.
const FormDesign BackgroundEditorTable{
    "TfrmBackGroundEditor",
    "frmBackGroundEditor",
    "Background Color",
    209,
    247,
    FormPlacement::DesktopCentre,
    DialogFont,
    "ScrollBar1",
    "cmdCancel",
    BackgroundControls,
    std::size(BackgroundControls),
};

} // namespace vorn
