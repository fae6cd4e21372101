// LoadLibraryW and GetProcAddress of every export, on Windows.
// <windows.h> comes first, so the header leaves GDI's DeleteObject alone.
#include <windows.h>

#include "library_loader.h"

#include <cstdlib>

namespace {

// Converts UTF-8 to UTF-16 in two calls: the first, given no buffer, only measures, and the second
// fills a string of that length. Passing the byte count keeps a terminator out of the result.
std::wstring Widen(const std::string &text)
{
    // MultiByteToWideChar treats a zero length as an error, so empty text is answered here.
    if (text.empty())
        return std::wstring();
    int length =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                        length);
    return wide;
}

std::wstring ExecutableFolder()
{
    wchar_t path[MAX_PATH];
    DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
    // A path too long for the buffer is cut and the return value is the buffer size, so n >=
    // MAX_PATH means the folder can't be relied on.
    if (n == 0 || n >= MAX_PATH)
        return L".";
    std::wstring full(path, n);
    return full.substr(0, full.find_last_of(L"\\/"));
}

} // namespace

bool LoadVornLibrary(const std::string &explicitPath, VornLibrary &library, std::string &error)
{
    // The narrow copy exists for the error messages, which are std::string, while path is wide for
    // LoadLibraryW.
    std::string shown = explicitPath;
    std::wstring path = Widen(explicitPath);
    if (path.empty()) {
        const char *fromEnvironment = std::getenv("VORNVIEWER_LIBRARY");
        if (fromEnvironment != nullptr && *fromEnvironment != '\0') {
            shown = fromEnvironment;
            path = Widen(shown);
        } else {
            shown = "VornViewer.dll";
            path = ExecutableFolder() + L"\\VornViewer.dll";
        }
    }
    HMODULE module = LoadLibraryW(path.c_str());
    if (module == nullptr) {
        error = "cannot load " + shown + " (error " + std::to_string(GetLastError()) + ")";
        return false;
    }
// GetProcAddress returns one fixed function type; going through void (*)() makes the cast to each
// export's own type explicit and avoids mismatch warnings.
#define VORN_BIND_POINTER(name)                                                                    \
    library.name = reinterpret_cast<decltype(library.name)>(                                       \
        reinterpret_cast<void (*)()>(GetProcAddress(module, #name)));                              \
    if (library.name == nullptr) {                                                                 \
        error = shown + " has no export " #name;                                                   \
        return false;                                                                              \
    }
    VORN_EXPORTS(VORN_BIND_POINTER)
#undef VORN_BIND_POINTER
    return true;
}
