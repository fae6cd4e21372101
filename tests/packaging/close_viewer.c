/* Waits for the viewer window ("VORN OpenGL Viewer") on the display and
 * closes it as a window manager's close button does (WM_DELETE_WINDOW).
 * Exit 0 when it sent the close, 1 when no viewer showed within 30 s.
 *   close_viewer */
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <stdio.h>
#include <string.h>
#include <unistd.h>

static Window FindViewer(Display *display, Window window)
{
    char *name = NULL;
    Window root, parent, *children = NULL, found = 0;
    unsigned int count = 0;
    if (XFetchName(display, window, &name) && name) {
        int match = strcmp(name, "VORN OpenGL Viewer") == 0;
        XFree(name);
        if (match)
            return window;
    }
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return 0;
    for (unsigned int i = 0; i < count && !found; ++i)
        found = FindViewer(display, children[i]);
    if (children)
        XFree(children);
    return found;
}

int main(void)
{
    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "close_viewer: no display\n");
        return 1;
    }
    for (int tries = 0; tries < 300; ++tries) {
        Window viewer = FindViewer(display, DefaultRootWindow(display));
        if (viewer) {
            XEvent event;
            memset(&event, 0, sizeof event);
            event.xclient.type = ClientMessage;
            event.xclient.window = viewer;
            event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
            event.xclient.format = 32;
            event.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
            event.xclient.data.l[1] = CurrentTime;
            XSendEvent(display, viewer, False, NoEventMask, &event);
            XFlush(display);
            XCloseDisplay(display);
            return 0;
        }
        usleep(100000);
    }
    fprintf(stderr, "close_viewer: no viewer window showed\n");
    XCloseDisplay(display);
    return 1;
}
