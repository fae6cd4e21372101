// The About and Help texts.
#include "viewer/command_texts.h"

#include "vornviewer.h"

namespace vorn {

// Composes the viewer's two fixed texts as plain strings, ready for a front end to show. Neither
// function reads any viewer state, so they can be called without a window or a context.
std::string AboutText()
{
    // The first to_string makes the whole chain a std::string; two bare literals could not be
    // joined with +.
    return "VornViewer " + std::to_string(VORNVIEWER_VERSION_MAJOR) + "." +
           std::to_string(VORNVIEWER_VERSION_MINOR) + "." +
           std::to_string(VORNVIEWER_VERSION_PATCH) +
           "\n"
           "\n"
           "A 3D viewer for host programs: scenes of numbered objects,\n"
           "drawn with OpenGL 1.1 and GLU.";
}

std::string HelpText()
{
    // Nothing here reads the menu, so a changed entry needs its line edited by hand.
    return "Press the right mouse button over the picture to open the menu.\n"
           "\n"
           "Redraw: draws the picture again.\n"
           "Lights: checked, one adjustable light; unchecked, three fixed grey lights.\n"
           "Save: saves the picture as a BMP or PNG file.\n"
           "Image Info: shows the picture's size and the OpenGL driver.\n"
           "Setup > Camera: edits the eye point, the focal point, the clipping\n"
           "    distances and the view angle.\n"
           "Setup > Background: edits the background colour.\n"
           "Setup > Light: edits the adjustable light's colour and direction.\n"
           "Printer Setup: chooses the printer and its page settings.\n"
           "Print: prints the picture across the width of the page.\n"
           "Copy: copies the picture to the clipboard.\n"
           "About: tells what this viewer is.";
}

} // namespace vorn
