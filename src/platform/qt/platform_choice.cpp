// The platform choice of the lazily made application.
#include "platform/qt/platform_choice.h"

#include <sstream>

namespace vorn::platform {
namespace {

bool Set(const char *value)
{
    return value != nullptr && *value != '\0';
}

bool StartsWith(const std::string &text, const char *prefix)
{
    // Searching backwards from position 0 can only match at the very start, so the rest of the
    // text is never scanned.
    return text.rfind(prefix, 0) == 0;
}

// Qt's own names: "xcb", "wayland", "wayland-egl", "wayland-brcm"..., each
// possibly followed by ":options".
WindowSystem SystemOf(const std::string &name)
{
    if (StartsWith(name, "xcb"))
        return WindowSystem::X11;
    if (StartsWith(name, "wayland"))
        return WindowSystem::Wayland;
    return WindowSystem::Other;
}

} // namespace

std::vector<PlatformCandidate> PlatformCandidates(const PlatformEnvironment &environment)
{
    // Tested first, so headless wins even when the host names a platform.
    if (environment.headless)
        return {{"offscreen", WindowSystem::Other}};
    if (Set(environment.qpaPlatform)) {
        std::vector<PlatformCandidate> candidates;
        std::istringstream list(environment.qpaPlatform);
        std::string name;
        // "wayland;;xcb" gives Wayland, then X11, both with an empty argument; the empty piece is
        // skipped. A value of ";" alone yields an empty list, with no fallback to the choices
        // below.
        while (std::getline(list, name, ';'))
            if (!name.empty())
                candidates.push_back({"", SystemOf(name)});
        return candidates;
    }
    // Set must come before the comparison, since a std::string cannot be built from null.
    const bool waylandSession =
        Set(environment.waylandDisplay) ||
        (Set(environment.sessionType) && std::string(environment.sessionType) == "wayland");
    if (waylandSession && environment.waylandPluginInstalled)
        return {{"wayland", WindowSystem::Wayland}, {"xcb", WindowSystem::X11}};
    return {{"xcb", WindowSystem::X11}};
}

} // namespace vorn::platform
