// The viewer's windows as the X server shows them: found by title among
// the windows of this process (or another), closed as a window manager
// would, measured, resized, exposed and read back.
#include "host_support.h"
#include "x11_ping.h"
#include "x11_protocol_message.h"
#include "x11_windows.h"

#include <GL/gl.h>
#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <string>
#include <unistd.h>

namespace hosttest {

// Finds windows on the X server by title and owning process, then closes, measures, resizes,
// exposes or reads them from outside the toolkit. The title-based helpers share one path: open a
// separate connection, walk the window tree from the root and run a callback on each match; the
// variants taking a window id skip the search. Both paths sync before disconnecting, so the server
// has processed the requests, but the viewer reacts only once its own message loop runs. The size
// and current-window queries depend instead on the GL context current on the calling thread.
Size DrawableSize()
{
    // Without a window manager the viewport is exactly the client area.
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    return {viewport[2], viewport[3]};
}

namespace {

// Whether Qt marked window as made by process owner (0: this process):
// other programs on the same display may show windows of the same title.
bool OwnedBy(Display *display, Window window, int owner)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, remaining = 0;
    unsigned char *data = nullptr;
    bool ours = false;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &items, &remaining, &data) == Success &&
        data != nullptr) {
        // Xlib returns 32-bit format items as an array of long, 8 bytes each on 64-bit Linux,
        // hence the cast. A window without the property yields no items and counts as foreign.
        ours = items == 1 && *reinterpret_cast<unsigned long *>(data) ==
                                 static_cast<unsigned long>(owner != 0 ? owner : getpid());
        XFree(data);
    }
    return ours;
}

// Calls act(window) for every window of ours under window titled title.
int ForEachTitled(Display *display, Window window, const char *title, int owner,
                  const std::function<void(Window)> &act)
{
    int found = 0;
    char *name = nullptr;
    if (XFetchName(display, window, &name) != 0 && name != nullptr) {
        if (std::string(name) == title && OwnedBy(display, window, owner)) {
            act(window);
            ++found;
        }
        XFree(name);
    }
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    // The walk goes on below a match too, so nested windows with the title also count. A window
    // that has vanished makes the query return 0 and adds nothing.
    if (XQueryTree(display, window, &root, &parent, &children, &count) != 0) {
        for (unsigned int i = 0; i < count; ++i)
            found += ForEachTitled(display, children[i], title, owner, act);
        if (children != nullptr)
            XFree(children);
    }
    return found;
}

// Windows of other clients may vanish while the tree is walked.
int IgnoreXErrors(Display *, XErrorEvent *)
{
    // Xlib ignores the value; what matters is returning, because its default handler ends the
    // process.
    return 0;
}

int WithTitled(const char *title, int owner, const std::function<void(Display *, Window)> &act)
{
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return 0;
    // The handler is shared by the whole process, not tied to this connection, so the previous one
    // must be put back.
    auto *previous = XSetErrorHandler(IgnoreXErrors);
    const int found = ForEachTitled(display, DefaultRootWindow(display), title, owner,
                                    [&](Window w) { act(display, w); });
    // Errors arrive asynchronously; syncing first brings in those of the last requests while they
    // are still ignored.
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    return found;
}

} // namespace

namespace {

void SendDeleteWindow(Display *display, Window window)
{
    XEvent event = ProtocolMessage(display, window, "WM_DELETE_WINDOW");
    // With an empty event mask the server delivers to the client that created the window, which
    // then decides for itself whether to close.
    XSendEvent(display, window, False, NoEventMask, &event);
}

// Runs act on a connection of its own, ignoring a window that has gone.
void WithWindow(Window window, const std::function<void(Display *, Window)> &act)
{
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return;
    auto *previous = XSetErrorHandler(IgnoreXErrors);
    act(display, window);
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
}

} // namespace

int SendUserClose(const char *title, int owner)
{
    return WithTitled(title, owner, SendDeleteWindow);
}

unsigned long CurrentViewerWindow()
{
    return glXGetCurrentDrawable();
}

void SendUserCloseTo(unsigned long window)
{
    // Window ids are valid across the whole server, so one obtained on the viewer's connection
    // works on this new one.
    WithWindow(window, SendDeleteWindow);
}

void ResizeWindowTo(unsigned long window, int width, int height)
{
    WithWindow(window, [&](Display *display, Window w) {
        // The server refuses a zero width or height, and that error is ignored, leaving the window
        // as it was.
        XResizeWindow(display, w, static_cast<unsigned>(width), static_cast<unsigned>(height));
    });
}

Geometry WindowGeometry(const char *title, int owner)
{
    Geometry g;
    bool first = true;
    WithTitled(title, owner, [&](Display *display, Window window) {
        // The walk cannot be stopped early, so later matches are skipped here.
        if (!first)
            return;
        first = false;
        XWindowAttributes attributes{};
        XGetWindowAttributes(display, window, &attributes);
        Window child = 0;
        // The position in the attributes is relative to the parent, which may be a window
        // manager's frame; translating the window's origin to the root gives screen coordinates.
        XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &g.x, &g.y,
                              &child);
        g.width = attributes.width;
        g.height = attributes.height;
    });
    return g;
}

Rgb WindowPixel(const char *title, int x, int y, int owner)
{
    Rgb colour = {-1, -1, -1};
    bool first = true;
    WithTitled(title, owner, [&](Display *display, Window window) {
        if (!first)
            return;
        first = false;
        // Fails with a null image if the window is not viewable or the point lies outside it, and
        // the colour stays at -1.
        XImage *image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
        if (image == nullptr)
            return;
        const unsigned long pixel = XGetPixel(image, 0, 0);
        // The fixed shifts expect eight bits per channel with red on top: 0x336699 becomes 51,
        // 102, 153.
        colour = {static_cast<int>((pixel & image->red_mask) >> 16),
                  static_cast<int>((pixel & image->green_mask) >> 8),
                  static_cast<int>(pixel & image->blue_mask)};
        XDestroyImage(image);
    });
    return colour;
}

void ResizeWindow(const char *title, int width, int height)
{
    WithTitled(title, 0, [&](Display *display, Window window) {
        XResizeWindow(display, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
    });
}

bool PumpThroughWindowEvents(const char *title)
{
    unsigned long target = 0;
    WithTitled(title, 0, [&](Display *, Window window) {
        if (target == 0)
            target = window;
    });
    // Pumping starts only after the search has closed its connection and restored the error
    // handler; without a match it returns false at once.
    return target != 0 && vorntest::PumpThroughWindowEvents(target);
}

void ExposeWindow(const char *title)
{
    WithTitled(title, 0, [](Display *display, Window window) {
        // Zero width and height extend the area to the window's right and bottom edges, and True
        // asks for the expose events.
        XClearArea(display, window, 0, 0, 0, 0, True);
    });
}

} // namespace hosttest
