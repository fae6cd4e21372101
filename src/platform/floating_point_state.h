// The floating-point state at the borders between the host and the library.
// The library's code runs with every exception masked (the x87 word the
// load sets, and MXCSR's six masks) even when the host's run-time unmasked
// some after the load, as Free Pascal's and Delphi's start-up code do; the
// host gets its own control words and exception flags back whenever the
// library returns into it or calls it back. A host that keeps the masked
// state sees no change.
// Limits: per thread; the x87 and SSE units on x86 and x86-64, the C
// floating-point environment elsewhere. Unwinding out of a host callback
// skips HostFloatingPoint's return into the library's state.
#pragma once

#include <cfenv>

namespace vorn::platform {

// One thread's control words and exception flags.
struct FloatingPointState {
#if defined(__i386__) || defined(__x86_64__)
    unsigned short x87Control;
    unsigned short x87Status;
    unsigned int mxcsr;
#else
    std::fenv_t environment;
#endif
};

// Held by every entry from the host into the library's code: each export,
// and each window procedure, event and event handler of the library's
// windows. It puts the library's masks in force and, when it ends, gives
// the caller the state it had, without the flags the library raised.
// Entries nested inside the library (a window event during an export's
// message pump) do the same and leave the host's state where it was.
class LibraryFloatingPoint {
  public:
    LibraryFloatingPoint() noexcept;
    ~LibraryFloatingPoint();
    LibraryFloatingPoint(const LibraryFloatingPoint &) = delete;
    LibraryFloatingPoint &operator=(const LibraryFloatingPoint &) = delete;

  private:
    FloatingPointState m_caller;
    const FloatingPointState *m_outerHost;
    bool m_outerInLibrary;
};

// Held around a call out of the library into the host (the error
// callback): the host's state of the entry the call came through, then the
// library's again. Outside any entry it changes nothing.
class HostFloatingPoint {
  public:
    HostFloatingPoint() noexcept;
    ~HostFloatingPoint();
    HostFloatingPoint(const HostFloatingPoint &) = delete;
    HostFloatingPoint &operator=(const HostFloatingPoint &) = delete;

  private:
    FloatingPointState m_library;
    bool m_active;
};

} // namespace vorn::platform
