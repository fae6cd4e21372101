// The framing window manager of the toolbar tests.
#include "framing_window_manager.h"

#include <QTimer>

#include <X11/Xlib.h>

// Gives each window that asks to be mapped a frame of its own, and turns its later configure
// requests into a move and resize of that frame with the client refitted inside. Frame records the
// pair in m_frames, and Configure looks it up there: a window with no entry is granted its request
// unframed. The client sits at the left and top margins within its frame, so either position
// follows from the other.
FramingWindowManager::FramingWindowManager(const QMargins &frame, Placement placement)
    : m_frame(frame), m_placement(placement)
{
}

void FramingWindowManager::Handle(const XEvent &event)
{
    if (event.type == MapRequest)
        Frame(event.xmaprequest.window);
    else if (event.type == ConfigureRequest)
        Configure(event);
}

void FramingWindowManager::Frame(unsigned long client)
{
    XWindowAttributes asked;
    XGetWindowAttributes(m_display, client, &asked);
    const bool clientStays = m_placement == Placement::ClientStays;
    // With a left margin of 4 and x asked as 100, ClientStays puts the frame at 96 and the client
    // lands on 100; otherwise the frame is at 100 and the client at 104.
    const int frameX = clientStays ? asked.x - m_frame.left() : asked.x;
    const int frameY = clientStays ? asked.y - m_frame.top() : asked.y;
    const int outerWidth = asked.width + m_frame.left() + m_frame.right();
    const int outerHeight = asked.height + m_frame.top() + m_frame.bottom();
    const Window frame = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), frameX,
                                             frameY, static_cast<unsigned>(outerWidth),
                                             static_cast<unsigned>(outerHeight), 0, 0, 0);
    // The client's own requests now come to the frame; and the client goes
    // back to the root when this manager's connection closes.
    XSelectInput(m_display, frame, SubstructureRedirectMask);
    XAddToSaveSet(m_display, client);
    XReparentWindow(m_display, client, frame, m_frame.left(), m_frame.top());
    // The client stays unviewable until its frame is mapped too, so both appear together.
    XMapWindow(m_display, client);
    XMapWindow(m_display, frame);
    m_frames[client] = frame;
    if (clientStays) {
        Report(client, asked.x, asked.y, asked.width, asked.height);
        return;
    }
    Report(client, 0, 0, asked.width, asked.height);
    // Passing this as context drops the call if the manager is destroyed within the 100 ms.
    QTimer::singleShot(100, this, [this, client] {
        if (m_frames.count(client) == 0)
            return;
        const QRect now = Geometry(client);
        Report(client, now.x(), now.y(), now.width(), now.height());
        XFlush(m_display);
    });
}

// Requests are in root coordinates: the frame follows the client.
void FramingWindowManager::Configure(const XEvent &event)
{
    const XConfigureRequestEvent &request = event.xconfigurerequest;
    const auto framed = m_frames.find(request.window);
    if (framed == m_frames.end()) {
        Grant(event, request.width);
        return;
    }
    Window root = 0;
    int frameX = 0, frameY = 0;
    unsigned frameWidth = 0, frameHeight = 0, border = 0, depth = 0;
    XGetGeometry(m_display, framed->second, &root, &frameX, &frameY, &frameWidth, &frameHeight,
                 &border, &depth);
    // Values missing from the mask default to the client's present root geometry, worked back from
    // the frame: 208 wide with margins of 4 and 4 gives 200. The event's own x would be relative
    // to the frame.
    int x = frameX + m_frame.left();
    int y = frameY + m_frame.top();
    int width = static_cast<int>(frameWidth) - m_frame.left() - m_frame.right();
    int height = static_cast<int>(frameHeight) - m_frame.top() - m_frame.bottom();
    if ((request.value_mask & CWX) != 0)
        x = request.x;
    if ((request.value_mask & CWY) != 0)
        y = request.y;
    if ((request.value_mask & CWWidth) != 0)
        width = request.width;
    if ((request.value_mask & CWHeight) != 0)
        height = request.height;
    XMoveResizeWindow(m_display, framed->second, x - m_frame.left(), y - m_frame.top(),
                      static_cast<unsigned>(width + m_frame.left() + m_frame.right()),
                      static_cast<unsigned>(height + m_frame.top() + m_frame.bottom()));
    XResizeWindow(m_display, request.window, static_cast<unsigned>(width),
                  static_cast<unsigned>(height));
    // Moving the frame leaves the client's place in its parent unchanged, so the server would not
    // tell it of a pure move.
    Report(request.window, x, y, width, height);
}
