// The refusing window manager of the toolbar tests.
#include "min_width_window_manager.h"

#include <X11/Xlib.h>

#include <algorithm>

// Maps windows when they ask and grants configure requests, but raises a width asked for m_window
// to at least m_minWidth. If its size would then stay as it is, the window gets a report of its
// present geometry instead of a grant. Drag resizes directly, without applying the minimum.
MinWidthWindowManager::MinWidthWindowManager(unsigned long window, int minWidth)
    : m_window(window), m_minWidth(minWidth)
{
}

void MinWidthWindowManager::Drag(int width, int height)
{
    XResizeWindow(m_display, m_window, static_cast<unsigned>(width), static_cast<unsigned>(height));
    XFlush(m_display);
}

void MinWidthWindowManager::Handle(const XEvent &event)
{
    if (event.type == MapRequest) {
        XMapWindow(m_display, event.xmaprequest.window);
        return;
    }
    if (event.type != ConfigureRequest)
        return;
    const XConfigureRequestEvent &request = event.xconfigurerequest;
    int width = request.width;
    if (request.window == m_window) {
        ++m_requests;
        XWindowAttributes now;
        XGetWindowAttributes(m_display, m_window, &now);
        const bool asksWidth = (request.value_mask & CWWidth) != 0;
        if (asksWidth)
            width = std::max(width, m_minWidth);
        // Compared after the raise: with a minimum of 200 and a window 200 wide, asking for 150
        // becomes 200 and counts as no change.
        const bool changesSize =
            (asksWidth && width != now.width) ||
            ((request.value_mask & CWHeight) != 0 && request.height != now.height);
        if (!changesSize) {
            // Nothing moves: the client hears it keeps its geometry.
            Report(m_window, now.x, now.y, now.width, now.height);
            return;
        }
    }
    Grant(event, width);
}
