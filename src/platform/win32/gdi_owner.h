// Owners of the GDI objects the library takes, so that every path out of
// the code that took one, a failure's included, gives it back once.
//
// Helpers for the Win32 front-end files:
//   GdiObjectOwner<H>   holds one HGDIOBJ-like handle (HFONT, HBITMAP,
//                       HBRUSH, ...) and calls DeleteObject on it when it
//                       goes or is reset; null holds nothing. Move-only.
// Limits: not for a handle still selected into a DC. System DLLs: gdi32.
#pragma once

#include <windows.h>

#include <utility>

namespace vorn::platform {

template <typename Handle> class GdiObjectOwner {
  public:
    GdiObjectOwner() = default;
    explicit GdiObjectOwner(Handle handle) : m_handle(handle) {}
    ~GdiObjectOwner() { reset(); }
    GdiObjectOwner(GdiObjectOwner &&other) noexcept
        : m_handle(std::exchange(other.m_handle, nullptr))
    {
    }
    GdiObjectOwner &operator=(GdiObjectOwner &&other) noexcept
    {
        if (this != &other)
            reset(std::exchange(other.m_handle, nullptr));
        return *this;
    }
    GdiObjectOwner(const GdiObjectOwner &) = delete;
    GdiObjectOwner &operator=(const GdiObjectOwner &) = delete;

    Handle get() const { return m_handle; }
    explicit operator bool() const { return m_handle != nullptr; }

    // Gives back the handle held, if any, and holds this one instead.
    void reset(Handle handle = nullptr)
    {
        if (m_handle != nullptr)
            DeleteObject(m_handle);
        m_handle = handle;
    }

  private:
    Handle m_handle = nullptr;
};

} // namespace vorn::platform
