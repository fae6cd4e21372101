// The one catch of the library's Qt windows.
#include "platform/qt/window_event.h"

#include "platform/failure_sink.h"
#include "platform/floating_point_state.h"

namespace vorn::platform {

bool RunWindowEvent(const std::function<bool()> &handle) noexcept
{
    // An event may come straight from the host's own loop.
    const LibraryFloatingPoint floatingPoint;
    try {
        return handle();
    } catch (...) {
        HandCaughtFailureToSink();
        return true;
    }
}

} // namespace vorn::platform
