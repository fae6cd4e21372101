// Puts a picture or a text on the system clipboard for other programs to
// paste.
//
// Implements: OpenClipboard / EmptyClipboard / SetClipboardData /
// CloseClipboard; the clipboard owns what it is given, we keep our own
// objects. Limits: the clipboard is opened once, without retrying when
// another program holds it. Needs user32, gdi32, kernel32.
#pragma once

#include <windows.h>

#include <string>

namespace vorn::platform {

// Offers a copy of bitmap as CF_BITMAP and, when palette is not null, a
// copy of palette as CF_PALETTE; Windows derives CF_DIB from them for
// programs that ask for it. bitmap must be selected into no device
// context. Throws Failure(VORN_PLATFORM_ERROR) with the system's text when
// the clipboard cannot be opened or refuses the data.
void CopyBitmapToClipboard(HWND owner, HBITMAP bitmap, HPALETTE palette);

// Offers text as CF_UNICODETEXT. Throws as CopyBitmapToClipboard does.
void CopyTextToClipboard(HWND owner, const std::wstring &text);

} // namespace vorn::platform
