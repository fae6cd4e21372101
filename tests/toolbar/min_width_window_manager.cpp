// The refusing window manager of the toolbar tests.
#include "min_width_window_manager.h"

#include <QSocketNotifier>

#include <X11/Xlib.h>

#include <algorithm>

namespace {

bool g_redirectRefused = false;

int NoteRedirectRefused(Display *, XErrorEvent *)
{
    g_redirectRefused = true;
    return 0;
}

} // namespace

MinWidthWindowManager::MinWidthWindowManager(unsigned long window, int minWidth)
    : m_window(window), m_minWidth(minWidth)
{
    m_display = XOpenDisplay(nullptr);
    if (m_display == nullptr)
        return;
    // Only one client may redirect the root's children: that is being the
    // window manager.
    g_redirectRefused = false;
    XErrorHandler previous = XSetErrorHandler(NoteRedirectRefused);
    XSelectInput(m_display, DefaultRootWindow(m_display),
                 SubstructureRedirectMask | SubstructureNotifyMask);
    XSync(m_display, False);
    XSetErrorHandler(previous);
    m_managing = !g_redirectRefused;
    m_notifier =
        std::make_unique<QSocketNotifier>(ConnectionNumber(m_display), QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this,
            &MinWidthWindowManager::ProcessEvents);
}

MinWidthWindowManager::~MinWidthWindowManager()
{
    m_notifier.reset();
    if (m_display != nullptr)
        XCloseDisplay(m_display);
}

void MinWidthWindowManager::Drag(int width, int height)
{
    XResizeWindow(m_display, m_window, static_cast<unsigned>(width), static_cast<unsigned>(height));
    XFlush(m_display);
}

void MinWidthWindowManager::ProcessEvents()
{
    while (XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        if (event.type == MapRequest) {
            XMapWindow(m_display, event.xmaprequest.window);
            continue;
        }
        if (event.type != ConfigureRequest)
            continue;
        const XConfigureRequestEvent &request = event.xconfigurerequest;
        XWindowChanges changes{};
        changes.x = request.x;
        changes.y = request.y;
        changes.width = request.width;
        changes.height = request.height;
        changes.border_width = request.border_width;
        changes.sibling = request.above;
        changes.stack_mode = request.detail;
        unsigned mask = static_cast<unsigned>(request.value_mask);
        if (request.window == m_window) {
            ++m_requests;
            XWindowAttributes now;
            XGetWindowAttributes(m_display, m_window, &now);
            if ((mask & CWWidth) != 0)
                changes.width = std::max(changes.width, m_minWidth);
            const bool changesSize = ((mask & CWWidth) != 0 && changes.width != now.width) ||
                                     ((mask & CWHeight) != 0 && changes.height != now.height);
            if (!changesSize) {
                // Nothing moves: the client hears it keeps its geometry.
                XEvent answer{};
                answer.xconfigure.type = ConfigureNotify;
                answer.xconfigure.display = m_display;
                answer.xconfigure.event = m_window;
                answer.xconfigure.window = m_window;
                answer.xconfigure.x = now.x;
                answer.xconfigure.y = now.y;
                answer.xconfigure.width = now.width;
                answer.xconfigure.height = now.height;
                answer.xconfigure.border_width = now.border_width;
                answer.xconfigure.above = None;
                answer.xconfigure.override_redirect = False;
                XSendEvent(m_display, m_window, False, StructureNotifyMask, &answer);
                continue;
            }
        }
        XConfigureWindow(m_display, request.window, mask, &changes);
    }
    XFlush(m_display);
}
