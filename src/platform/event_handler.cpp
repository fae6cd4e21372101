// The default exception handler of the library's event handlers.
#include "platform/event_handler.h"

#include "platform/failure_sink.h"

namespace vorn::platform {

void RunEventHandler(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (...) {
        ShowErrorBox(CaughtFailureText());
    }
}

} // namespace vorn::platform
