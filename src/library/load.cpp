// The one thing the library does at load on Linux: floating-point
// arithmetic that never traps. The Windows DLL does the same in DllMain.
#include "platform/x87_control.h"

#include <cfenv>

namespace {

__attribute__((constructor)) void SetUpFloatingPoint()
{
    vorn::platform::SetLoadX87ControlWord();
    fedisableexcept(FE_ALL_EXCEPT);
}

} // namespace
