// The Qt application the library's windows live in: made lazily for hosts
// that have none, borrowed from Qt hosts. Also the GUI-thread rule and the
// library's own message pump.
#pragma once

#include "platform/message_loop.h"

class QApplication;
class QObject;

namespace vorn::platform {

// Returns the running QApplication, creating one first when the process has
// none. Throws Failure(VORN_PLATFORM_ERROR) when there is no display to
// connect to, the host's application is not a widgets application, or the
// host's application has ended and the host has not made a new one (the
// library would otherwise make one of its own behind the host's back).
//
// The library joins the application it returns: when that application's
// destructor starts (while Qt's windowing still works), every library
// window still open is destroyed, with its context; nothing of the library
// touches Qt after that until an application exists again.
QApplication *EnsureApplication();

// True when the process asked for rendering without any display:
// VORNVIEWER_HEADLESS=1. The application then runs on Qt's offscreen
// platform and the viewer renders into a pbuffer.
bool HeadlessRequested();

// Each top-level window of the library holds one of these for its whole
// life, so the message loop knows when the last one is gone, and the end
// of the application can destroy the window (through its QObject).
class LibraryWindowToken {
  public:
    explicit LibraryWindowToken(QObject &window);
    ~LibraryWindowToken();
    LibraryWindowToken(const LibraryWindowToken &) = delete;
    LibraryWindowToken &operator=(const LibraryWindowToken &) = delete;

    QObject &Window() const { return m_window; }
    // The window's close is decided, though its destruction may still wait
    // for a handler of it to return: the loops that wait for the library's
    // windows no longer count it.
    void MarkClosed() { m_closed = true; }
    bool Closed() const { return m_closed; }

  private:
    QObject &m_window;
    bool m_closed = false;
};

// The library's windows whose close is not yet decided.
int OpenLibraryWindowCount();

} // namespace vorn::platform
