// The host-integration exports: the library's own message pump.
#include "library/export_guard.h"
#include "platform/application.h"

using namespace vorn;

extern "C" VORN_API void VornProcessMessages()
{
    GuardedExport([] { platform::ProcessMessages(); });
}

extern "C" VORN_API void VornRunMessageLoop()
{
    GuardedExport([] { platform::RunMessageLoop(); });
}
