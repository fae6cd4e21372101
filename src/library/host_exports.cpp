// The host-integration exports: the library's own message pump.
#include "library/export_guard.h"
#include "platform/message_loop.h"

using namespace vorn;

extern "C" VORN_API void VORN_CALL VornProcessMessages()
{
    GuardedExport([] { platform::ProcessMessages(); });
}

extern "C" VORN_API void VORN_CALL VornRunMessageLoop()
{
    GuardedExport([] { platform::RunMessageLoop(); });
}
