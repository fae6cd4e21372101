// The display connection and event pump of the test window managers.
#include "support/qt/test_window_manager.h"

#include <QSocketNotifier>
#include <QTest>

#include "support/waits.h"
#include "support/x11_protocol_message.h"

#include <X11/Xlib.h>

namespace {

// An Xlib error handler is a plain function without a context argument, so what it finds has to
// pass through a global.
bool g_redirectRefused = false;

// Stands in for Xlib's default handler, which would end the program, so a refusal becomes a flag
// the constructor reads.
int NoteRedirectRefused(Display *, XErrorEvent *)
{
    g_redirectRefused = true;
    return 0;
}

} // namespace

// Without a display the object stays inert: managing() is false and m_display null. Check
// managing() before calling the other methods, which need the connection.
TestWindowManager::TestWindowManager()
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
    // X errors arrive asynchronously. The round trip makes the server answer the request while the
    // handler is still installed; otherwise the refusal could reach the previous one.
    XSync(m_display, False);
    XSetErrorHandler(previous);
    m_managing = !g_redirectRefused;
    m_notifier =
        std::make_unique<QSocketNotifier>(ConnectionNumber(m_display), QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &TestWindowManager::ProcessEvents);
}

TestWindowManager::~TestWindowManager()
{
    // The notifier watches the connection's socket, so it goes before the socket is closed.
    m_notifier.reset();
    if (m_display != nullptr)
        XCloseDisplay(m_display);
}

QRect TestWindowManager::Geometry(unsigned long window) const
{
    Window root = 0, child = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    XGetGeometry(m_display, window, &root, &x, &y, &width, &height, &border, &depth);
    // XGetGeometry gives a position relative to the parent, which may be a frame. Translating the
    // window's own origin replaces it: at (4,20) in a borderless frame at (100,50), the result is
    // (104,70).
    XTranslateCoordinates(m_display, window, root, 0, 0, &x, &y, &child);
    return {x, y, static_cast<int>(width), static_cast<int>(height)};
}

void TestWindowManager::Report(unsigned long window, int x, int y, int width, int height)
{
    XEvent answer{};
    answer.xconfigure.type = ConfigureNotify;
    answer.xconfigure.display = m_display;
    answer.xconfigure.event = window;
    answer.xconfigure.window = window;
    answer.xconfigure.x = x;
    answer.xconfigure.y = y;
    answer.xconfigure.width = width;
    answer.xconfigure.height = height;
    answer.xconfigure.above = None;
    answer.xconfigure.override_redirect = False;
    XSendEvent(m_display, window, False, StructureNotifyMask, &answer);
}

void TestWindowManager::Grant(const XEvent &event, int width)
{
    const XConfigureRequestEvent &request = event.xconfigurerequest;
    XWindowChanges changes{};
    changes.x = request.x;
    changes.y = request.y;
    changes.width = width;
    changes.height = request.height;
    changes.border_width = request.border_width;
    changes.sibling = request.above;
    changes.stack_mode = request.detail;
    // Only the fields named in value_mask take effect, so width counts only when the client asked
    // for a width.
    XConfigureWindow(m_display, request.window, static_cast<unsigned>(request.value_mask),
                     &changes);
}

bool TestWindowManager::PingThrough(unsigned long window)
{
    XEvent ping = hosttest::ProtocolMessage(m_display, window, "_NET_WM_PING");
    // Cleared before sending, so an earlier answer for the same window does not count.
    m_pingAnswered = 0;
    XSendEvent(m_display, window, False, NoEventMask, &ping);
    XFlush(m_display);
    // A round trip of Geometry's may have read events off the connection
    // into Xlib's queue, where the socket notifier never sees them.
    return QTest::qWaitFor(
        [&] {
            ProcessEvents();
            return m_pingAnswered == window;
        },
        vorntest::PatienceMs());
}

bool TestWindowManager::Settle(unsigned long window)
{
    return QTest::qWaitFor(
        [&] {
            // A window that grows from 200 to 240 wide during the ping fails the comparison; the
            // next round finds 240 on both sides and ends the wait.
            const QRect before = Geometry(window);
            // What the toolbar posted itself, then a round trip through it.
            bool posted = false;
            QMetaObject::invokeMethod(
                this, [&] { posted = true; }, Qt::QueuedConnection);
            return QTest::qWaitFor([&] { return posted; }, vorntest::PatienceMs()) &&
                   PingThrough(window) && Geometry(window) == before;
        },
        vorntest::PatienceMs());
}

void TestWindowManager::ProcessEvents()
{
    const Atom protocols = XInternAtom(m_display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(m_display, "_NET_WM_PING", False);
    while (XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        // The answer to PingThrough comes to the root, which this manager
        // redirects.
        if (event.type == ClientMessage && event.xclient.message_type == protocols &&
            static_cast<Atom>(event.xclient.data.l[0]) == ping) {
            m_pingAnswered = static_cast<unsigned long>(event.xclient.data.l[2]);
            continue;
        }
        Handle(event);
    }
    // Sends what Handle has requested; Qt's loop does not flush this connection.
    XFlush(m_display);
}
