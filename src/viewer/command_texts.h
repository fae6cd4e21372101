// The fixed texts of the viewer's About and Help commands, written once for
// both front ends.
#pragma once

#include <string>

namespace vorn {

// The library's name and version (from the public header) and what it is.
std::string AboutText();

// What each entry of the context menu does, one line each, from the help
// column of the menu's rows.
std::string HelpText();

} // namespace vorn
