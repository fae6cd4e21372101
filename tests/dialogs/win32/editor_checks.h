// Checks and helpers the Win32 editor tests share: a form against its
// control table, the order Tab walks, and finding controls by table name.
#pragma once

#include "dialogs/control_table.h"

#include <windows.h>

#include <initializer_list>
#include <string>

namespace editortest {

// The window of the table's control name on form.
HWND Item(HWND form, const vorn::FormSpec &table, const char *name);

// The form: its class, caption, client size, a fixed dialog border with a
// close box and no minimize or maximize box; then every table row as a
// child window of the expected class, style, rectangle (labels may be
// wider), text and font, and every scroll bar's range, page and position.
void ExpectBuiltFromTable(HWND form, const vorn::FormSpec &table);

// Tab, as the dialog manager walks it from the first control, visits
// exactly names, in order, and comes back to the first.
void ExpectTabOrder(HWND form, const vorn::FormSpec &table,
                    std::initializer_list<const char *> names);

// An ASCII text as the W functions return it.
std::wstring Wide(const char *text);

} // namespace editortest
