// Failures of Win32 calls, with the codes of the public header.
#include "platform/win32/system_failure.h"

#include "platform/failure.h"
#include "platform/win32/win32_failure.h"
#include "vornviewer.h"

namespace vorn::platform {
namespace {

// The system's text without its closing full stop: the error box adds one.
std::string Reason(unsigned long error)
{
    std::string text = SystemErrorText(static_cast<DWORD>(error));
    while (!text.empty() && (text.back() == '.' || text.back() == ' '))
        text.pop_back();
    return text;
}

} // namespace

void ThrowPlatformFailure(const std::string &what)
{
    throw Failure(VORN_PLATFORM_ERROR, what);
}

void ThrowPlatformFailure(const std::string &what, unsigned long error)
{
    throw Failure(VORN_PLATFORM_ERROR, what + ". " + Reason(error));
}

void ThrowFileFailure(const std::string &what, const std::string &path, unsigned long error)
{
    ThrowFileFailure(what, path, Reason(error));
}

void ThrowFileFailure(const std::string &what, const std::string &path, const std::string &reason)
{
    throw Failure(VORN_FILE_ERROR, what + " \"" + path + "\". " + reason);
}

} // namespace vorn::platform
