// Failures our commands show to the user in the error box: a sentence of
// what could not be done, then the system's own text for the error code,
// under the public error code that fits (the file error for files).
// System DLLs: kernel32.
#pragma once

#include <string>

namespace vorn::platform {

// Throws Failure(VORN_PLATFORM_ERROR, "<what>"), for a failure the system
// has no error code for.
[[noreturn]] void ThrowPlatformFailure(const std::string &what);

// Throws Failure(VORN_PLATFORM_ERROR, "<what>. <system text>").
[[noreturn]] void ThrowPlatformFailure(const std::string &what, unsigned long error);

// Throws Failure(VORN_FILE_ERROR, "<what> \"<path>\". <system text>");
// path in UTF-8.
[[noreturn]] void ThrowFileFailure(const std::string &what, const std::string &path,
                                   unsigned long error);
// The same with a reason of our own where the system's text would mislead.
[[noreturn]] void ThrowFileFailure(const std::string &what, const std::string &path,
                                   const std::string &reason);

} // namespace vorn::platform
