// Which Qt platform the application the library makes runs on, and which
// display connections must answer first: Qt ends the process when its
// platform cannot connect. Plain logic over the environment's values, apart
// from Qt so it can be tested by table.
#pragma once

#include <string>
#include <vector>

namespace vorn::platform {

enum class WindowSystem { X11, Wayland, Other };

struct PlatformCandidate {
    // The -platform argument for it; empty when the host's QT_QPA_PLATFORM
    // names the platform (Qt reads that itself).
    std::string argument;
    WindowSystem system = WindowSystem::Other;
};

// What the environment says, as read when the application is made (null
// or empty: unset).
struct PlatformEnvironment {
    const char *qpaPlatform = nullptr;
    const char *waylandDisplay = nullptr;
    const char *sessionType = nullptr;
    bool headless = false;
    bool waylandPluginInstalled = false;
};

// The platforms to try, in order; the first whose display answers is the
// one (Other needs no display). Headless: offscreen. The host's
// QT_QPA_PLATFORM: its own list, in its order. A Wayland session
// (WAYLAND_DISPLAY set, or XDG_SESSION_TYPE=wayland) with Qt's Wayland
// plugin installed: Wayland, then X11 for a session whose compositor does
// not answer but whose XWayland does. Otherwise X11, named, as Qt would
// otherwise try Wayland first and warn on every X11 desktop.
std::vector<PlatformCandidate> PlatformCandidates(const PlatformEnvironment &environment);

} // namespace vorn::platform
