// The one catch of the library's Qt windows, as the window procedure binding
// is on Win32: each window hands every event to its toolkit base through
// RunWindowEvent. A failure that escapes the window's handlers (one that no
// error box showed) goes to the failure sink and no further, since nothing
// may unwind through Qt's event loop.
#pragma once

#include <functional>

namespace vorn::platform {

// Runs handle (the window's base event(), or its own handling) and returns
// its answer; a failure escaping it is handed to the failure sink
// (failure_sink.h), and the event counts as handled.
bool RunWindowEvent(const std::function<bool()> &handle) noexcept;

} // namespace vorn::platform
