// The registry of the library's window classes: each is registered with
// RegisterClassExW the first time a window of it is made.
// System DLLs: user32, kernel32.
#include "platform/win32/window_class.h"

#include "platform/win32/system_failure.h"
#include "vornviewer.h"

#include <map>
#include <mutex>
#include <string>

namespace vorn::platform {

HINSTANCE LibraryModule()
{
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                           GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&LibraryModule), &module);
    return module;
}

ATOM RegisterWindowClassOnce(WNDCLASSEXW windowClass)
{
    static std::mutex mutex;
    static std::map<std::wstring, ATOM> registered;

    if (windowClass.lpszClassName == nullptr || IS_INTRESOURCE(windowClass.lpszClassName))
        throw Failure(VORN_PLATFORM_ERROR, "RegisterWindowClassOnce needs a class name");
    std::lock_guard<std::mutex> lock(mutex);
    std::wstring name = windowClass.lpszClassName;
    auto found = registered.find(name);
    if (found != registered.end())
        return found->second;

    if (windowClass.cbSize == 0)
        windowClass.cbSize = sizeof windowClass;
    if (windowClass.hInstance == nullptr)
        windowClass.hInstance = LibraryModule();
    ATOM atom = CheckWin32(RegisterClassExW(&windowClass), "RegisterClassExW");
    registered.emplace(name, atom);
    return atom;
}

} // namespace vorn::platform
