// The display probe. Xlib handles a broken connection in two steps, both
// of which end the process by default: the process-wide I/O error handler,
// then the connection's own exit handler. While the probe talks to the
// server, the process-wide handler lets this connection's break through
// (passing any other connection's to the handler it replaced: Qt's, the
// host's or Xlib's), and this connection's exit handler only marks it
// broken. Xlib then fails the call, and the connection can still be closed.
#include "platform/qt/display_probe.h"

#include "platform/failure.h"
#include "vornviewer.h"

#include <X11/Xlib.h>

namespace vorn::platform {
namespace {

Display *g_guarded = nullptr;
XIOErrorHandler g_replaced = nullptr;

int PassOthersOn(Display *display)
{
    if (display == g_guarded)
        return 0;
    return g_replaced != nullptr ? g_replaced(display) : 0;
}

void MarkBroken(Display *, void *broken)
{
    *static_cast<bool *>(broken) = true;
}

} // namespace

// Puts the process-wide handler in place for the duration of one call on
// the probe's connection, and the one it replaced back afterwards (unless
// someone replaced ours meanwhile, whose handler then stays).
class DisplayProbe::BrokenConnectionGuard {
  public:
    explicit BrokenConnectionGuard(Display *display)
    {
        g_guarded = display;
        g_replaced = XSetIOErrorHandler(PassOthersOn);
    }
    ~BrokenConnectionGuard()
    {
        XIOErrorHandler current = XSetIOErrorHandler(g_replaced);
        if (current != PassOthersOn)
            XSetIOErrorHandler(current);
        g_guarded = nullptr;
        g_replaced = nullptr;
    }
    BrokenConnectionGuard(const BrokenConnectionGuard &) = delete;
    BrokenConnectionGuard &operator=(const BrokenConnectionGuard &) = delete;
};

DisplayProbe::DisplayProbe() : DisplayProbe(std::nothrow)
{
    if (m_display == nullptr)
        throw Failure(VORN_PLATFORM_ERROR, "cannot connect to the X display");
}

DisplayProbe::DisplayProbe(std::nothrow_t)
{
    m_display = XOpenDisplay(nullptr);
    if (m_display == nullptr)
        return;
    XSetIOErrorExitHandler(m_display, MarkBroken, &m_broken);
    if (!Alive()) {
        XCloseDisplay(m_display);
        throw Failure(VORN_PLATFORM_ERROR, "the connection to the X display broke");
    }
}

DisplayProbe::~DisplayProbe()
{
    if (m_display == nullptr)
        return;
    // Closing makes a last round trip, which a dead server fails.
    BrokenConnectionGuard guard(m_display);
    XCloseDisplay(m_display);
}

bool DisplayProbe::Alive()
{
    if (m_display == nullptr)
        return false;
    if (!m_broken) {
        BrokenConnectionGuard guard(m_display);
        XSync(m_display, False);
    }
    return !m_broken;
}

} // namespace vorn::platform
