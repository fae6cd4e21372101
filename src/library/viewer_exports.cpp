// The viewer window exports.
#include "library/export_guard.h"
#include "viewer/viewer_window.h"

using namespace vorn;

extern "C" VORN_API void OpenGLViewport(int32_t)
{
    GuardedExport([] { OpenViewer(); });
}

extern "C" VORN_API void RefreshView()
{
    GuardedExport([] { RefreshViewer(); });
}

extern "C" VORN_API void CloseGLViewPort()
{
    GuardedExport([] { CloseViewer(); });
}
