// Turns a Win32 error code into the system's message text and a Failure.
// System DLLs: kernel32.
#include "platform/win32/system_failure.h"

#include "platform/win32/wide_text.h"
#include "vornviewer.h"

namespace vorn::platform {
namespace {

// Builds the text of the library's failures: SystemErrorText looks up the system's words for a
// code, Sentence joins them to a description, and the functions that throw choose the kind of
// failure. Sentence supplies the full stop in between, so descriptions come without one: "Cannot
// write file" with code 5 reads "Cannot write file. Access is denied" on an English system.
std::string Sentence(const std::string &what, DWORD error)
{
    return what + ". " + SystemErrorText(error);
}

} // namespace

std::string SystemErrorText(DWORD code)
{
    wchar_t *buffer = nullptr;
    // The system allocates the text and stores its address in buffer, hence the cast. No arguments
    // are passed, so inserts such as %1 must stay as they are.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
    if (length == 0 || buffer == nullptr)
        return "System error " + std::to_string(code);
    std::wstring text(buffer, length);
    LocalFree(buffer);
    // The system's texts end in a full stop and a line break.
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ' ||
                             text.back() == L'.'))
        text.pop_back();
    return WideToUtf8(text);
}

Failure Win32Failure(const char *call, DWORD code)
{
    return Failure(VORN_PLATFORM_ERROR, Sentence(std::string(call) + " failed", code));
}

void ThrowLastWin32Error(const char *call)
{
    // Read before the message is built, because building it makes system calls that can change the
    // last error.
    const DWORD code = GetLastError();
    throw Win32Failure(call, code);
}

void ThrowPlatformFailure(const std::string &what)
{
    throw Failure(VORN_PLATFORM_ERROR, what);
}

void ThrowPlatformFailure(const std::string &what, DWORD error)
{
    throw Failure(VORN_PLATFORM_ERROR, Sentence(what, error));
}

void ThrowFileFailure(const std::string &what, const std::string &path, DWORD error)
{
    throw Failure(VORN_FILE_ERROR, Sentence(what + " \"" + path + "\"", error));
}

void ThrowFileFailure(const std::string &what, const std::string &path, const std::string &reason)
{
    throw Failure(VORN_FILE_ERROR, what + " \"" + path + "\". " + reason);
}

} // namespace vorn::platform
