// A connection to the Wayland compositor, opened and answered once before
// Qt connects: Qt ends the process when its Wayland platform cannot
// connect, so the library asks first, as it does of the X display.
// libwayland-client is loaded at run time: it is there whenever Qt's
// Wayland plugin is, and a build or an X11-only system needs neither.
#pragma once

namespace vorn::platform {

// True when the compositor that WAYLAND_DISPLAY names (wayland-0 when
// unset) takes a connection and answers a round trip; false, having
// printed nothing of its own, otherwise.
bool WaylandDisplayAnswers();

} // namespace vorn::platform
