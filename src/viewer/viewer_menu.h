// The viewer's context menu and its window as data, written once: each front
// end's builder turns the rows into its own menu (a QMenu, a Win32 popup)
// and the window design into its own window.
#pragma once

#include <cstddef>

namespace vorn {

class ViewerFormCore;

// The menu's items. The values are the WM_COMMAND ids of the Win32 popup;
// Setup1 is the sub-menu and sends no command.
enum class MenuId : unsigned {
    None = 0, // the top of the menu, as a parent
    Redraw1 = 1,
    Lights1,
    Save1,
    ImageInfo1,
    Camera,
    Background1,
    Light1,
    PrinterSetup1,
    Print1,
    Copy1,
    About1,
    Help1,
    Setup1,
};

using MenuHandler = void (ViewerFormCore::*)();

struct MenuRow {
    MenuId id;
    MenuId parent;       // None for an item of PopupMenu1
    const char *name;    // the item's name, as the form calls it
    const char *caption; // "&" marks the access key
    bool checkable;      // checked in every new viewer; the handler flips it
    MenuHandler handler; // null for a sub-menu
};

struct MenuTable {
    const MenuRow *rows;
    std::size_t count;

    const MenuRow *begin() const { return rows; }
    const MenuRow *end() const { return rows + count; }
};

// The rows in the order the menu shows them; a sub-menu's row comes before
// its items.
const MenuTable &ViewerMenu();

// The handler of an item; null for an id no item has (or the sub-menu's).
MenuHandler HandlerOf(unsigned id);

// The viewer's window as the user first sees it.
struct ViewerWindowDesign {
    const char *className;
    const char *caption;
    int outerWidth; // pixels, the frame included
    int outerHeight;
    // The window opens centred on the screen, with a cross cursor, and shows
    // white wherever no frame draws.
};

constexpr ViewerWindowDesign ViewerFormDesign = {"TfrmVornOpenGL", "VORN OpenGL Viewer", 648, 507};

} // namespace vorn
