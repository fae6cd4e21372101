// The Wayland probe through the three calls of libwayland-client it needs.
#include "platform/qt/wayland_probe.h"

#include <dlfcn.h>

namespace vorn::platform {

bool WaylandDisplayAnswers()
{
    // Loaded once and kept: Qt's Wayland plugin loads the same library.
    static void *const client = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
    if (client == nullptr)
        return false;
    using Connect = void *(*)(const char *);
    using Roundtrip = int (*)(void *);
    using Disconnect = void (*)(void *);
    const auto connect = reinterpret_cast<Connect>(dlsym(client, "wl_display_connect"));
    const auto roundtrip = reinterpret_cast<Roundtrip>(dlsym(client, "wl_display_roundtrip"));
    const auto disconnect = reinterpret_cast<Disconnect>(dlsym(client, "wl_display_disconnect"));
    if (connect == nullptr || roundtrip == nullptr || disconnect == nullptr)
        return false;
    void *display = connect(nullptr);
    if (display == nullptr)
        return false;
    const bool answered = roundtrip(display) >= 0;
    disconnect(display);
    return answered;
}

} // namespace vorn::platform
