// A window manager's WM_PROTOCOLS message (WM_DELETE_WINDOW, _NET_WM_PING)
// to one window, as the tests send it with XSendEvent (X11 only).
#pragma once

#include <X11/Xlib.h>

namespace hosttest {

inline XEvent ProtocolMessage(Display *display, Window window, const char *protocol)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, protocol, False));
    event.xclient.data.l[1] = CurrentTime;
    // A ping names its window: the answer comes from the root.
    event.xclient.data.l[2] = static_cast<long>(window);
    return event;
}

} // namespace hosttest
