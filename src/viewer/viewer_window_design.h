// The viewer's window as data, which the Qt and the Win32 windows are both
// made from: class name, caption and the size it opens at.
#pragma once

namespace vorn {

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
