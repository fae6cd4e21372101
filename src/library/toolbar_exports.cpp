// The report utilities toolbar exports. The toolbar needs no viewer and
// touches no scene settings.
#include "library/export_guard.h"
#include "toolbar/toolbar.h"

using namespace vorn;

extern "C" VORN_API void VORN_CALL VornToolbarOne(int32_t)
{
    GuardedExport([] { OpenToolbarOne(); });
}

extern "C" VORN_API void VORN_CALL VornCloseToolbarOne()
{
    GuardedExport([] { CloseToolbarOne(); });
}

extern "C" VORN_API void VORN_CALL VornDialog()
{
    GuardedExport([] { RunToolbarDialog(); });
}
