// The viewer's context menu as data, the one list of its items: each front
// end's builder turns the rows into its own menu (a QMenu, a Win32 popup),
// and the Help text is made from their help column.
#pragma once

#include <cstddef>

namespace vorn {

class ViewerFormCore;

// The menu's items. The values are the WM_COMMAND ids of the Win32 popup,
// and each front end finds an item by its id; the order of the menu is the
// rows' (ViewerMenu), not this one. Setup1 is the sub-menu and sends no
// command.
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
    // The item's line of the Help text, after "Caption: " ("Parent >
    // Caption: " in a sub-menu); null for no line.
    const char *help;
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

// The row of an item; null for an id no item has.
const MenuRow *RowOf(MenuId id);

// The handler of an item; null for an id no item has (or the sub-menu's).
MenuHandler HandlerOf(unsigned id);

} // namespace vorn
