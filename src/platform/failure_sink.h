// The one road of a failure that escapes a handler of the library's own
// windows: the one catch of their window procedures hands it here, and from
// here to the sink that library/ installs at start-up (its error record and
// the host's callback). A failure an event handler shows in the error box
// has reached the user and is not queued as well. platform/ and the layers
// above it never include library/: they know only this function pointer.
#pragma once

#include <string>

namespace vorn::platform {

// Receives the public error code and the failure's text.
using FailureSink = void (*)(int code, const std::string &description);

// Installs sink (nullptr for none) and returns the one before. Until one is
// installed a failure is only shown, where its catch shows it.
FailureSink SetFailureSink(FailureSink sink) noexcept;

// Called inside a catch block: hands the failure being handled to the sink,
// under its Failure code (VORN_PLATFORM_ERROR for anything else), and
// returns its text ("Unknown failure" for what is no std::exception). A
// sink that throws is cut off here: nothing leaves this function.
std::string HandCaughtFailureToSink() noexcept;

// Called inside a catch block: the text of the failure being handled, as
// HandCaughtFailureToSink returns it, without handing it on.
std::string CaughtFailureText() noexcept;

} // namespace vorn::platform
