// The Qt application the library's windows live in: made lazily for hosts
// that have none, borrowed from Qt hosts. Also the GUI-thread rule and the
// library's own message pump.
#pragma once

#include "platform/message_loop.h"

class QApplication;

namespace vorn::platform {

// Returns the running QApplication, creating one first when the process has
// none. Throws Failure(VORN_PLATFORM_ERROR) when there is no display to
// connect to, or the host's application is not a widgets application.
QApplication *EnsureApplication();

// True when the process asked for rendering without any display:
// VORNVIEWER_HEADLESS=1. The application then runs on Qt's offscreen
// platform and the viewer renders into a pbuffer.
bool HeadlessRequested();

// Each top-level window of the library holds one of these for its whole
// life, so the message loop knows when the last one is gone.
class LibraryWindowToken {
  public:
    LibraryWindowToken();
    ~LibraryWindowToken();
    LibraryWindowToken(const LibraryWindowToken &) = delete;
    LibraryWindowToken &operator=(const LibraryWindowToken &) = delete;
};

int OpenLibraryWindowCount();

} // namespace vorn::platform
