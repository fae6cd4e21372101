// The Image Info text and the driver strings it shows.
#include "viewer/info_text.h"

#include <GL/gl.h>

namespace vorn {

// Formats the Image Info text from a client size and four driver strings, which
// CurrentDriverStrings fetches separately from GL.
std::string ImageInfoText(int clientWidth, int clientHeight, const DriverStrings &driver)
{
    // Building a std::string from a null pointer is undefined, so null becomes empty text here.
    const auto text = [](const char *s) { return std::string(s != nullptr ? s : ""); };
    return "Image Information: \n"
           "Width: " +
           std::to_string(clientWidth) + "\nHeight: " + std::to_string(clientHeight) +
           "\n\n"
           "OpenGL Engine Specifications:\n"
           "Vendor Name: " +
           text(driver.vendor) + "\nRenderer: " + text(driver.renderer) +
           "\nVersion: " + text(driver.version) + "\nExtensions: " + text(driver.extensions);
}

DriverStrings CurrentDriverStrings()
{
    // The strings belong to GL: callers must not free them.
    const auto get = [](GLenum name) { return reinterpret_cast<const char *>(glGetString(name)); };
    return {get(GL_VENDOR), get(GL_RENDERER), get(GL_VERSION), get(GL_EXTENSIONS)};
}

} // namespace vorn
