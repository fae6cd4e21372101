// Window classes of the library, registered once per process.
//
// Helpers for the Win32 front-end files:
//   LibraryModule()                   the HINSTANCE of the module holding this
//                                     code (VornViewer.dll, or a test program)
//   RegisterWindowClassOnce(wc)       RegisterClassExW on the first call for
//                                     wc.lpszClassName, the same atom after;
//                                     a null wc.hInstance means LibraryModule()
//                                     and a zero wc.cbSize sizeof(WNDCLASSEXW)
//                                     Throws Failure(VORN_PLATFORM_ERROR).
// Limits: a class is never unregistered (the DLL is pinned once it has a
// window). System DLLs: user32, kernel32.
#pragma once

#include <windows.h>

namespace vorn::platform {

HINSTANCE LibraryModule();

ATOM RegisterWindowClassOnce(WNDCLASSEXW windowClass);

} // namespace vorn::platform
