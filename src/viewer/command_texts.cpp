// The About and Help texts.
#include "viewer/command_texts.h"

#include "viewer/viewer_menu.h"
#include "vornviewer.h"

namespace vorn {
namespace {

// An item's caption as the text names it: without its access key's "&".
std::string CaptionText(const MenuRow &row)
{
    std::string caption;
    // The caption must not be null, since it is read up to its zero byte; "&Copy" gives "Copy".
    for (const char *c = row.caption; *c != '\0'; ++c)
        if (*c != '&')
            caption += *c;
    return caption;
}

} // namespace

std::string AboutText()
{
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
    std::string text = "Press the right mouse button over the picture to open the menu.\n";
    for (const MenuRow &row : ViewerMenu()) {
        // A row without help gets no line; appending its null pointer to the string would be
        // undefined.
        if (row.help == nullptr)
            continue;
        // The break goes before each entry, so the first one follows a blank line and the text
        // ends without a line feed.
        text += '\n';
        // Only the direct parent is named, and RowOf must find its row, as the result is
        // dereferenced unchecked.
        if (row.parent != MenuId::None)
            text += CaptionText(*RowOf(row.parent)) + " > ";
        text += CaptionText(row) + ": " + row.help;
    }
    return text;
}

} // namespace vorn
