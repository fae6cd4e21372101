// The floating-point borders: the state a thread's host entered the library
// with, kept per thread, and the switches between it and the library's.
#include "platform/floating_point_state.h"

#include "platform/x87_control.h"

namespace vorn::platform {
namespace {

// The host's state at the innermost entry that came from the host, and
// whether the thread now runs the library's code.
thread_local const FloatingPointState *t_host = nullptr;
thread_local bool t_inLibrary = false;

#if defined(__i386__) || defined(__x86_64__)

// MXCSR's six exception masks; its rounding, flush-to-zero and
// denormals-are-zero bits stay as the host set them.
constexpr unsigned int kMxcsrExceptionMasks = 0x1F80;

unsigned int ReadMxcsr()
{
    unsigned int mxcsr;
    __asm__ volatile("stmxcsr %0" : "=m"(mxcsr) : : "memory");
    return mxcsr;
}

void LoadMxcsr(unsigned int mxcsr)
{
    __asm__ volatile("ldmxcsr %0" : : "m"(mxcsr) : "memory");
}

FloatingPointState Capture()
{
    return {ReadX87ControlWord(), ReadX87StatusWord(), ReadMxcsr()};
}

void EnterLibraryState(const FloatingPointState &caller)
{
    SetLoadX87ControlWord();
    LoadMxcsr(caller.mxcsr | kMxcsrExceptionMasks);
}

void Restore(const FloatingPointState &state)
{
    // The library's flags are cleared while every exception is still
    // masked: under the host's word an unmasked one would be pending.
    const unsigned short raised = ReadX87StatusWord() & kX87ExceptionFlags & ~state.x87Status;
    if (raised != 0)
        ClearX87Flags(raised);
    LoadX87ControlWord(state.x87Control);
    // SSE keeps no pending exception: its flags come back as they were.
    LoadMxcsr(state.mxcsr);
}

#else

FloatingPointState Capture()
{
    FloatingPointState state;
    std::fegetenv(&state.environment);
    return state;
}

void EnterLibraryState(const FloatingPointState &)
{
    std::fenv_t held;
    std::feholdexcept(&held);
}

void Restore(const FloatingPointState &state)
{
    std::fesetenv(&state.environment);
}

#endif

} // namespace

LibraryFloatingPoint::LibraryFloatingPoint() noexcept
    : m_caller(Capture()), m_outerHost(t_host), m_outerInLibrary(t_inLibrary)
{
    if (!t_inLibrary)
        t_host = &m_caller;
    t_inLibrary = true;
    EnterLibraryState(m_caller);
}

LibraryFloatingPoint::~LibraryFloatingPoint()
{
    Restore(m_caller);
    t_host = m_outerHost;
    t_inLibrary = m_outerInLibrary;
}

HostFloatingPoint::HostFloatingPoint() noexcept
    : m_library(Capture()), m_active(t_inLibrary && t_host != nullptr)
{
    if (!m_active)
        return;
    t_inLibrary = false;
    Restore(*t_host);
}

HostFloatingPoint::~HostFloatingPoint()
{
    if (!m_active)
        return;
    Restore(m_library);
    t_inLibrary = true;
}

} // namespace vorn::platform
