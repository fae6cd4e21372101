// The default exception handler of the library's event handlers.
#include "platform/event_handler.h"

#include "platform/failure_sink.h"
#include "platform/floating_point_state.h"

namespace vorn::platform {

void RunEventHandler(const std::function<void()> &handler)
{
    // A child control's signal may come straight from the host's own loop.
    const LibraryFloatingPoint floatingPoint;
    try {
        handler();
    } catch (...) {
        ShowErrorBox(CaughtFailureText());
    }
}

} // namespace vorn::platform
