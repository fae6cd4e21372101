// Owners of the Win32 handles the library takes: each handle is released
// by its owner's destructor, on every path, never by hand in a failure
// path. UniqueHandle<Handle, Deleter> is std::unique_ptr over the handle's
// pointer type; the deleters say how each kind is given back.
// System DLLs: gdi32 (GDI objects), user32 (window DCs), kernel32 (global
// memory).
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace vorn::platform {

template <class Handle, class Deleter>
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<Handle>, Deleter>;

// Fonts, bitmaps, palettes, brushes: GDI's DeleteObject (inside the DLL the
// export of that name is VornDeleteObject, mapped by the module definition).
struct GdiObjectDeleter {
    void operator()(HGDIOBJ object) const noexcept { ::DeleteObject(object); }
};
template <class Object> using GdiObjectOwner = UniqueHandle<Object, GdiObjectDeleter>;
using FontOwner = GdiObjectOwner<HFONT>;

// A window's (or, for no window, the screen's) device context from GetDC.
struct WindowDcReleaser {
    HWND window = nullptr;
    void operator()(HDC dc) const noexcept { ReleaseDC(window, dc); }
};
using WindowDcOwner = UniqueHandle<HDC, WindowDcReleaser>;

inline WindowDcOwner TakeWindowDc(HWND window)
{
    return WindowDcOwner(GetDC(window), WindowDcReleaser{window});
}

// A block from GlobalAlloc that no one else has taken over.
struct GlobalMemoryDeleter {
    void operator()(HGLOBAL block) const noexcept { GlobalFree(block); }
};
using GlobalMemoryOwner = UniqueHandle<HGLOBAL, GlobalMemoryDeleter>;

} // namespace vorn::platform
