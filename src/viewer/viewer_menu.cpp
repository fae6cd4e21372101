// The context menu's rows.
#include "viewer/viewer_menu.h"

#include "viewer/viewer_form.h"

namespace vorn {
namespace {

using F = ViewerFormCore;

// The Help text has a line for each row with one, in the rows' order.
const MenuRow Rows[] = {
    {MenuId::Redraw1, MenuId::None, "Redraw1", "Redraw", false, &F::Redraw1Click,
     "draws the picture again."},
    {MenuId::Lights1, MenuId::None, "Lights1", "Lights", true, &F::Lights1Click,
     "checked, one adjustable light; unchecked, three fixed grey lights."},
    {MenuId::Save1, MenuId::None, "Save1", "Save", false, &F::Save1Click,
     "saves the picture as a BMP or PNG file."},
    {MenuId::ImageInfo1, MenuId::None, "ImageInfo1", "Image Info", false, &F::ImageInfo1Click,
     "shows the picture's size and the OpenGL driver."},
    {MenuId::Setup1, MenuId::None, "Setup1", "Setup", false, nullptr, nullptr},
    {MenuId::Camera, MenuId::Setup1, "Camera", "&Camera", false, &F::CameraClick,
     "edits the eye point, the focal point, the clipping\n"
     "    distances and the view angle."},
    {MenuId::Background1, MenuId::Setup1, "Background1", "&Background", false, &F::Background1Click,
     "edits the background colour."},
    {MenuId::Light1, MenuId::Setup1, "Light1", "&Light", false, &F::Light1Click,
     "edits the adjustable light's colour and direction."},
    {MenuId::PrinterSetup1, MenuId::None, "PrinterSetup1", "Printer Setup", false,
     &F::PrinterSetup1Click, "chooses the printer and its page settings."},
    {MenuId::Print1, MenuId::None, "Print1", "Print", false, &F::Print1Click,
     "prints the picture across the width of the page."},
    {MenuId::Copy1, MenuId::None, "Copy1", "Copy", false, &F::Copy1Click,
     "copies the picture to the clipboard."},
    {MenuId::About1, MenuId::None, "About1", "About", false, &F::About1Click,
     "tells what this viewer is."},
    {MenuId::Help1, MenuId::None, "Help1", "Help", false, &F::Help1Click, nullptr},
};

} // namespace

// Wraps the file's static row array with its length, so that callers can use a range-for over it
// through MenuTable's begin and end.
const MenuTable &ViewerMenu()
{
    // The count is derived from the array, 13 rows at present, so a row added above is picked up
    // without a number to update here.
    static const MenuTable table{Rows, sizeof Rows / sizeof Rows[0]};
    return table;
}

// The pointer returned leads into the static array, so it stays valid for the whole run and is not
// the caller's to free.
const MenuRow *RowOf(MenuId id)
{
    // Searched by id, not indexed, because the rows' order differs from the ids': Setup1 has id 13
    // but is the fifth row, and Camera, id 5, is the sixth.
    for (const MenuRow &row : ViewerMenu())
        if (row.id == id)
            return &row;
    return nullptr;
}

MenuHandler HandlerOf(unsigned id)
{
    // MenuId has unsigned as its fixed underlying type, so the cast is defined for every value; 0
    // or 99 simply matches no row.
    const MenuRow *row = RowOf(static_cast<MenuId>(id));
    // Id 13 does find a row, Setup1's, whose own handler is null, so a caller tests the result
    // before calling through it.
    return row != nullptr ? row->handler : nullptr;
}

} // namespace vorn
