// Our own connection to the X display, opened before Qt connects: Qt ends
// the process when it cannot connect, so the library asks first. Xlib's
// default handling of a broken connection ends the process too; on this
// connection it is caught and reported instead.
#pragma once

#include <new>
#include <string>

struct _XDisplay;

namespace vorn::platform {

class DisplayProbe {
  public:
    // Connects to the display that DISPLAY names. Throws
    // Failure(VORN_PLATFORM_ERROR) when there is none to connect to, or the
    // connection breaks before the server has answered a first round trip.
    DisplayProbe();
    // The same, except that no display to connect to leaves the probe
    // unconnected (Connected() false) instead of throwing.
    explicit DisplayProbe(std::nothrow_t);
    // Closes the connection; a broken one is closed quietly.
    ~DisplayProbe();
    DisplayProbe(const DisplayProbe &) = delete;
    DisplayProbe &operator=(const DisplayProbe &) = delete;

    // A round trip to the server; false once the connection has broken.
    bool Alive();
    bool Connected() const { return m_display != nullptr; }

  private:
    class BrokenConnectionGuard;
    _XDisplay *m_display = nullptr;
    bool m_broken = false;
};

} // namespace vorn::platform
