// The user's decimal separator on Windows: the user locale's LOCALE_SDECIMAL,
// read at every use, so a change in the control panel reaches the next
// dialog.
//
// Implements: DecimalSeparator of number_text.h with GetLocaleInfoEx; "."
// when the locale gives none. Needs kernel32 (Vista and later).
#include "platform/number_text.h"

#include "platform/win32/wide_text.h"

#include <windows.h>

namespace vorn::platform {

std::string DecimalSeparator()
{
    wchar_t separator[8] = {}; // the locale allows at most three characters
    const int n = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator,
                                  int(sizeof separator / sizeof separator[0]));
    if (n <= 1)
        return ".";
    return WideToUtf8(std::wstring(separator, n - 1));
}

} // namespace vorn::platform
