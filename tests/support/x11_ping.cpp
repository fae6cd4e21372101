// The ping sentinel, on a display connection of its own.
#include "x11_ping.h"

#include "waits.h"
#include "x11_protocol_message.h"

#include <X11/Xlib.h>

bool vorntest::PumpThroughWindowEvents(unsigned long window)
{
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return false;
    const Window root = DefaultRootWindow(display);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    // Qt sends its answer to the root window for whoever listens to its
    // structure there.
    XSelectInput(display, root, StructureNotifyMask);
    XEvent event = hosttest::ProtocolMessage(display, window, "_NET_WM_PING");
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    const bool answered = PumpUntil([&] {
        XEvent reply;
        while (XCheckTypedWindowEvent(display, root, ClientMessage, &reply))
            if (reply.xclient.message_type == protocols &&
                static_cast<Atom>(reply.xclient.data.l[0]) == ping &&
                static_cast<unsigned long>(reply.xclient.data.l[2]) == window)
                return true;
        return false;
    });
    XCloseDisplay(display);
    return answered && PumpThroughPosted();
}
