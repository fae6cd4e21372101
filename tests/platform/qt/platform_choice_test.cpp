// The platform the library's own application runs on, by the environment.
#include "platform/qt/platform_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using vorn::platform::PlatformCandidates;
using vorn::platform::PlatformEnvironment;
using vorn::platform::WindowSystem;

namespace {

// A candidate as "argument/system": X for X11, W for Wayland, O for other.
std::vector<std::string> Written(const PlatformEnvironment &environment)
{
    std::vector<std::string> written;
    for (const auto &c : PlatformCandidates(environment))
        written.push_back(c.argument + "/" +
                          (c.system == WindowSystem::X11       ? "X"
                           : c.system == WindowSystem::Wayland ? "W"
                                                               : "O"));
    return written;
}

} // namespace

TEST(PlatformChoice, FollowsTheHostThenTheSessionThenX11)
{
    using List = std::vector<std::string>;
    const struct {
        const char *qpa, *wayland, *session;
        bool headless, plugin;
        List expected;
    } cases[] = {
        // An X11 desktop: xcb, named, so Qt does not try Wayland first.
        {nullptr, nullptr, nullptr, false, true, {"xcb/X"}},
        {"", "", "x11", false, true, {"xcb/X"}},
        // A Wayland session, with and without XWayland: Wayland, with X11
        // for a compositor that does not answer.
        {nullptr, "wayland-0", nullptr, false, true, {"wayland/W", "xcb/X"}},
        {nullptr, nullptr, "wayland", false, true, {"wayland/W", "xcb/X"}},
        // Without Qt's Wayland plugin: X11 (XWayland).
        {nullptr, "wayland-0", "wayland", false, false, {"xcb/X"}},
        // The host's choice is Qt's to read; its list is tried in its order.
        {"xcb", "wayland-0", nullptr, false, true, {"/X"}},
        {"wayland;xcb", nullptr, nullptr, false, false, {"/W", "/X"}},
        {"wayland-egl", nullptr, nullptr, false, true, {"/W"}},
        {"xcb:nograb", nullptr, nullptr, false, true, {"/X"}},
        {"minimal", nullptr, nullptr, false, true, {"/O"}},
        // Headless on request, whatever else is set.
        {nullptr, nullptr, nullptr, true, true, {"offscreen/O"}},
        {"xcb", "wayland-0", "wayland", true, true, {"offscreen/O"}},
    };
    for (const auto &c : cases) {
        PlatformEnvironment environment;
        environment.qpaPlatform = c.qpa;
        environment.waylandDisplay = c.wayland;
        environment.sessionType = c.session;
        environment.headless = c.headless;
        environment.waylandPluginInstalled = c.plugin;
        EXPECT_EQ(Written(environment), c.expected)
            << (c.qpa ? c.qpa : "-") << " " << (c.wayland ? c.wayland : "-") << " "
            << (c.session ? c.session : "-") << " " << c.headless << c.plugin;
    }
}
