// The Win32 application side of the library: the GUI-thread rule, the
// message pumps, the count of open library windows and pinning the DLL.
//
// Implements platform/message_loop.h on Win32. Helpers for the other Win32
// front-end files:
//   LibraryWindowToken         held by every top-level library window for its
//                              whole life; the first one ever fixes the GUI
//                              thread and pins the DLL in memory
//   OpenLibraryWindowCount()   how many tokens are alive and not marked
//                              closed
//   DispatchPendingMessages()  PeekMessage/Translate/Dispatch until empty
//   WaitForAndDispatchMessage(dialog)
//                              one GetMessage step for local (modal) loops,
//                              with IsDialogMessageW for dialog when given
//   Both return false when they took WM_QUIT off the queue: they have posted
//   it again (PostQuitMessage with its exit code), and the caller's loop must
//   stop so the host's own loop sees it.
// Limits: one GUI thread per process. System DLLs: user32, kernel32.
#pragma once

#include "platform/message_loop.h"

#include <windows.h>

namespace vorn::platform {

class LibraryWindowToken {
  public:
    LibraryWindowToken();
    ~LibraryWindowToken();
    LibraryWindowToken(const LibraryWindowToken &) = delete;
    LibraryWindowToken &operator=(const LibraryWindowToken &) = delete;

    // The window's close is decided, though its destruction may still wait
    // for a handler of it to return: the loops that wait for the library's
    // windows no longer count it.
    void MarkClosed();

  private:
    bool m_closed = false;
};

// The library's windows whose close is not yet decided.
int OpenLibraryWindowCount();

bool DispatchPendingMessages();

// Waits for one message and dispatches it; returns also once messages sent
// from another thread have been handled (a close that another program sent
// may have ended what the caller waits for, so the caller checks again
// before each call; a message sent after that check still ends the wait).
// False when it took WM_QUIT (posted again for the host). Throws Failure when
// the wait fails.
bool WaitForAndDispatchMessage(HWND dialog = nullptr);

} // namespace vorn::platform
