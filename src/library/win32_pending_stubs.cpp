// TEMPORARY, Windows build only: the parts of the Win32 front ends that the
// DLL does not have yet, so it links. Each body reports that the window is
// not built yet. Whoever lands src/toolbar/win32/ deletes the toolbar half,
// the owner of src/viewer/win32/viewer_window.* the viewer half.
#include "platform/failure.h"
#include "toolbar/toolbar.h"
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

// ---- toolbar (src/toolbar/win32/) ----
void OpenToolbarOne()
{
    NotBuiltYet("the report utilities toolbar");
}
void CloseToolbarOne()
{
    throw Failure(VORN_NOTHING_OPEN, "no toolbar is open");
}
void RunToolbarDialog()
{
    NotBuiltYet("the report utilities toolbar");
}

} // namespace vorn
