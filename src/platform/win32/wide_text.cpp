// UTF-8 <-> UTF-16 through MultiByteToWideChar / WideCharToMultiByte.
// System DLLs: kernel32.
#include "platform/win32/wide_text.h"

#include <windows.h>

#include <climits>

namespace vorn::platform {

// Converts text between UTF-8 and UTF-16 in two passes: a call without a buffer returns the length
// needed, then a second call fills a string of that size. Empty text, text longer than INT_MAX
// units and a failed first call all give an empty string.
std::wstring Utf8ToWide(const std::string &text)
{
    if (text.empty() || text.size() > INT_MAX)
        return std::wstring();
    int size = static_cast<int>(text.size());
    int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    if (length <= 0)
        return std::wstring();
    // Passing an explicit size keeps the terminator out of the count: the two bytes of "é" give
    // length 1.
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
    return wide;
}

std::string WideToUtf8(const std::wstring &text)
{
    if (text.empty() || text.size() > INT_MAX)
        return std::string();
    int size = static_cast<int>(text.size());
    // CP_UTF8 requires the last two arguments to be null.
    int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return std::string();
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, narrow.data(), length, nullptr, nullptr);
    return narrow;
}

} // namespace vorn::platform
