// Owners of the Win32 handles a caller takes for a while: each releases its
// handle, or undoes its selection, when it goes out of scope, on every path
// out of the scope, a thrown failure's included.
//
// Implements: DeleteObject, ReleaseDC, DeleteDC, GlobalFree, GlobalUnlock,
// SelectObject and SelectPalette back to what was selected before. Needs
// user32, gdi32, kernel32.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace vorn::platform {

struct GdiObjectDeleter {
    // GDI's DeleteObject: inside the DLL the export of that name is
    // VornDeleteObject, mapped by the module definition.
    void operator()(HGDIOBJ object) const { ::DeleteObject(object); }
};
struct MemoryDcDeleter {
    void operator()(HDC dc) const { DeleteDC(dc); }
};
struct GlobalMemoryDeleter {
    void operator()(HGLOBAL memory) const { GlobalFree(memory); }
};

// A GDI object (a bitmap, a palette, a font) deleted with DeleteObject.
template <typename Handle>
using GdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, GdiObjectDeleter>;
// A device context of CreateCompatibleDC or CreateDC, deleted with DeleteDC.
using MemoryDc = std::unique_ptr<std::remove_pointer_t<HDC>, MemoryDcDeleter>;
// A block of GlobalAlloc, freed with GlobalFree.
using GlobalMemory = std::unique_ptr<void, GlobalMemoryDeleter>;

// The device context GetDC gives for a window (null: the whole screen),
// released with ReleaseDC.
class WindowDc {
  public:
    explicit WindowDc(HWND window) : m_window(window), m_dc(GetDC(window)) {}
    ~WindowDc()
    {
        if (m_dc != nullptr)
            ReleaseDC(m_window, m_dc);
    }
    WindowDc(const WindowDc &) = delete;
    WindowDc &operator=(const WindowDc &) = delete;
    HDC get() const { return m_dc; }

  private:
    HWND m_window;
    HDC m_dc;
};

// A global block locked for its pointer, unlocked at the end of the scope.
class GlobalLockScope {
  public:
    explicit GlobalLockScope(HGLOBAL memory)
        : m_memory(memory), m_pointer(memory != nullptr ? GlobalLock(memory) : nullptr)
    {
    }
    ~GlobalLockScope()
    {
        if (m_pointer != nullptr)
            GlobalUnlock(m_memory);
    }
    GlobalLockScope(const GlobalLockScope &) = delete;
    GlobalLockScope &operator=(const GlobalLockScope &) = delete;
    void *get() const { return m_pointer; }

  private:
    HGLOBAL m_memory;
    void *m_pointer;
};

// An object selected into a device context; the one it replaced is selected
// again at the end of the scope.
class SelectedObject {
  public:
    SelectedObject(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(SelectObject(dc, object)) {}
    ~SelectedObject()
    {
        if (m_previous != nullptr && m_previous != HGDI_ERROR)
            SelectObject(m_dc, m_previous);
    }
    SelectedObject(const SelectedObject &) = delete;
    SelectedObject &operator=(const SelectedObject &) = delete;

  private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

// A palette selected (as a background palette) and realised in a device
// context, when there is one; the one it replaced is selected again at the
// end of the scope, and realised again when realizeOnRestore says so.
class SelectedPalette {
  public:
    SelectedPalette(HDC dc, HPALETTE palette, bool realizeOnRestore = false)
        : m_dc(dc), m_realizeOnRestore(realizeOnRestore)
    {
        if (palette == nullptr)
            return;
        m_previous = SelectPalette(dc, palette, TRUE);
        RealizePalette(dc);
    }
    ~SelectedPalette()
    {
        if (m_previous == nullptr)
            return;
        SelectPalette(m_dc, m_previous, TRUE);
        if (m_realizeOnRestore)
            RealizePalette(m_dc);
    }
    SelectedPalette(const SelectedPalette &) = delete;
    SelectedPalette &operator=(const SelectedPalette &) = delete;

  private:
    HDC m_dc;
    bool m_realizeOnRestore;
    HPALETTE m_previous = nullptr;
};

} // namespace vorn::platform
