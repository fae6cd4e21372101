// The text of the Image Info command: the client size and the four driver
// strings, nine lines joined by single line feeds. Pure, so every line can
// be checked without a window.
#pragma once

#include <string>

namespace vorn {

struct DriverStrings {
    const char *vendor;
    const char *renderer;
    const char *version;
    const char *extensions;
};

// A null driver string leaves its label alone on the line.
std::string ImageInfoText(int clientWidth, int clientHeight, const DriverStrings &driver);

// The strings glGetString returns in the current context. Call it only with
// a context current.
DriverStrings CurrentDriverStrings();

} // namespace vorn
