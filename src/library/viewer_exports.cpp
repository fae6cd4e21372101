// The viewer window exports.
#include "library/export_guard.h"
#include "viewer/viewer.h"

using namespace vorn;

// Forwards the window calls through the export guard, so a failure thrown below becomes a reported
// error; the int32_t argument here is ignored.
extern "C" VORN_API void VORN_CALL OpenGLViewport(int32_t)
{
    GuardedExport([] { OpenViewer(); });
}

extern "C" VORN_API void VORN_CALL RefreshView()
{
    GuardedExport([] { RefreshViewer(); });
}

extern "C" VORN_API void VORN_CALL CloseGLViewPort()
{
    GuardedExport([] { CloseViewer(); });
}

extern "C" VORN_API void VORN_CALL VornSaveFrame(const char *path)
{
    GuardedExport([&] { SaveViewerFrame(path); });
}
