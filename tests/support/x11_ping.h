// A sentinel through a window's X event queue (X11 only): what a check that
// the window system's events changed nothing waits for.
#pragma once

namespace vorntest {

// Sends window a window manager's ping (_NET_WM_PING) and runs the
// program's event loop until the toolkit's answer reaches the root window:
// every event the server queued for that window before the ping has been
// handled. Then runs the loop through a posted sentinel, for what those
// events posted. False when no answer came.
bool PumpThroughWindowEvents(unsigned long window);

} // namespace vorntest
