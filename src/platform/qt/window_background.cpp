// X11 window background: the server paints exposed parts of a window in its
// background pixel, so a window that never draws still shows white.
#include "platform/qt/window_background.h"

#include <QGuiApplication>
#include <QWindow>

#include <X11/Xlib.h>

namespace vorn::platform {

void FillWindowWhite(QWindow &window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->display() == nullptr)
        return;
    Display *display = x11->display();
    const auto id = static_cast<Window>(window.winId());
    XSetWindowBackground(display, id, WhitePixel(display, DefaultScreen(display)));
    XClearWindow(display, id);
    XFlush(display);
}

} // namespace vorn::platform
