// The one catch of the library's Qt windows.
#include "platform/qt/window_event.h"

#include "platform/failure_sink.h"

namespace vorn::platform {

bool RunWindowEvent(const std::function<bool()> &handle) noexcept
{
    try {
        return handle();
    } catch (...) {
        HandCaughtFailureToSink();
        return true;
    }
}

} // namespace vorn::platform
