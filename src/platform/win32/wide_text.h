// UTF-8 <-> UTF-16 for the W functions of Win32.
//
// Helpers for the Win32 front-end files:
//   Utf8ToWide(text)   UTF-8 to the UTF-16 the W functions take
//   WideToUtf8(text)   UTF-16 from the W functions to UTF-8
// Invalid sequences become U+FFFD; neither throws on bad input.
// System DLLs: kernel32.
#pragma once

#include <string>

namespace vorn::platform {

std::wstring Utf8ToWide(const std::string &text);
std::string WideToUtf8(const std::wstring &text);

} // namespace vorn::platform
