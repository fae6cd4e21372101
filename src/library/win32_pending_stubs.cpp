// TEMPORARY, Windows build only: the viewer and toolbar front ends that the
// Win32 DLL does not have yet, so it links. Each body reports that the
// window is not built yet. Whoever lands src/viewer/win32/viewer_window.* or
// src/toolbar/win32/ deletes the matching half of this file (and the file
// once both are gone).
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

// ---- viewer (src/viewer/win32/viewer_window.*) ----
bool MakeViewerContextCurrent()
{
    return false;
}
void OpenViewer()
{
    NotBuiltYet("the viewer window");
}
void RefreshViewer() {}
void CloseViewer()
{
    throw Failure(VORN_NOTHING_OPEN, "no viewer is open");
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
