// The context menu's rows.
#include "viewer/viewer_menu.h"

#include "viewer/viewer_form.h"

namespace vorn {
namespace {

using F = ViewerFormCore;

// Keeps the menu as one constant table, which ViewerMenu hands out for building and HandlerOf
// searches to turn a command id into a member function. Position and id differ: Setup1 stands
// fifth but has id 13, so a row must be found by search, not by index. Pointers to the virtual
// handlers, such as Save1Click, reach the front end's override when called.
const MenuRow Rows[] = {
    {MenuId::Redraw1, MenuId::None, "Redraw1", "Redraw", false, &F::Redraw1Click},
    {MenuId::Lights1, MenuId::None, "Lights1", "Lights", true, &F::Lights1Click},
    {MenuId::Save1, MenuId::None, "Save1", "Save", false, &F::Save1Click},
    {MenuId::ImageInfo1, MenuId::None, "ImageInfo1", "Image Info", false, &F::ImageInfo1Click},
    {MenuId::Setup1, MenuId::None, "Setup1", "Setup", false, nullptr},
    {MenuId::Camera, MenuId::Setup1, "Camera", "&Camera", false, &F::CameraClick},
    {MenuId::Background1, MenuId::Setup1, "Background1", "&Background", false,
     &F::Background1Click},
    {MenuId::Light1, MenuId::Setup1, "Light1", "&Light", false, &F::Light1Click},
    {MenuId::PrinterSetup1, MenuId::None, "PrinterSetup1", "Printer Setup", false,
     &F::PrinterSetup1Click},
    {MenuId::Print1, MenuId::None, "Print1", "Print", false, &F::Print1Click},
    {MenuId::Copy1, MenuId::None, "Copy1", "Copy", false, &F::Copy1Click},
    {MenuId::About1, MenuId::None, "About1", "About", false, &F::About1Click},
    {MenuId::Help1, MenuId::None, "Help1", "Help", false, &F::Help1Click},
};

} // namespace

const MenuTable &ViewerMenu()
{
    // The count follows from the array, so a new row needs no change here.
    static const MenuTable table{Rows, sizeof Rows / sizeof Rows[0]};
    return table;
}

MenuHandler HandlerOf(unsigned id)
{
    for (const MenuRow &row : ViewerMenu())
        if (static_cast<unsigned>(row.id) == id)
            return row.handler;
    // Id 0 ends here too, since None occurs only as a parent.
    return nullptr;
}

} // namespace vorn
