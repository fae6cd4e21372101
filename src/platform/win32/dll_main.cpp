// The DLL's entry point. At process attach it sets the loading thread's x87
// control word, as the Linux library does at load, and nothing else: no
// window, no context, no thread notifications acted on.
// System DLLs: kernel32.
#include "platform/x87_control.h"

#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
        vorn::platform::SetLoadX87ControlWord();
    return TRUE;
}
