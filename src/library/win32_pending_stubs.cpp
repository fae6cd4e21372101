// TEMPORARY, Windows build only: the parts of the Win32 viewer that the DLL
// does not have yet, so it links. Each body reports that it is not built
// yet. The owner of src/viewer/win32/viewer_window.* deletes this file.
#include "platform/failure.h"
#include "viewer/viewer.h"
#include "vornviewer.h"

namespace vorn {
namespace {

[[noreturn]] void NotBuiltYet(const char *what)
{
    throw Failure(VORN_PLATFORM_ERROR, std::string(what) + " is not built yet on Windows");
}

} // namespace

// ---- viewer (src/viewer/win32/) ----
void SaveViewerFrame(const char *)
{
    NotBuiltYet("saving a frame");
}

} // namespace vorn
