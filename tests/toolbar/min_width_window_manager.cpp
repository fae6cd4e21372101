// The refusing window manager of the toolbar tests.
#include "min_width_window_manager.h"

#include <X11/Xlib.h>

#include <algorithm>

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
            Report(m_window, now.x, now.y, now.width, now.height);
            return;
        }
    }
    XConfigureWindow(m_display, request.window, mask, &changes);
}
