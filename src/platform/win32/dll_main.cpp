// The DLL's entry point. At process attach it makes the loading thread's
// floating-point arithmetic non-trapping, as the Linux library does at
// load, and nothing else: no window, no context, no thread notifications
// acted on.
// System DLLs: kernel32.
#include "platform/x87_control.h"

#include <windows.h>

#if defined(__x86_64__)
#include <xmmintrin.h>
#endif

namespace {

#if defined(__x86_64__)
// x64 code does its arithmetic on SSE, so its exceptions are masked too:
// the six mask bits of MXCSR are set, and its rounding mode, flush-to-zero
// and denormals-are-zero bits stay as the host set them.
constexpr unsigned int kMxcsrExceptionMasks = 0x1F80;

void MaskSseExceptions()
{
    _mm_setcsr(_mm_getcsr() | kMxcsrExceptionMasks);
}
#else
// The 32-bit DLL's own arithmetic is x87 alone.
void MaskSseExceptions() {}
#endif

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        vorn::platform::SetLoadX87ControlWord();
        MaskSseExceptions();
    }
    return TRUE;
}
