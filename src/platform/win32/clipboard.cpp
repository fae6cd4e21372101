// The clipboard helpers.
#include "platform/win32/clipboard.h"

#include "platform/win32/gdi_owner.h"
#include "platform/win32/system_failure.h"

#include <cstring>
#include <utility>

namespace vorn::platform {
namespace {

[[noreturn]] void ThrowClipboardError(const char *what)
{
    ThrowPlatformFailure(what, GetLastError());
}

// Holds the clipboard open for one exchange, emptied and owned by owner.
class OpenedClipboard {
  public:
    explicit OpenedClipboard(HWND owner)
    {
        if (!OpenClipboard(owner))
            ThrowClipboardError("Cannot open clipboard");
        // When a constructor throws, its destructor does not run, so the clipboard is closed here.
        // The error code is kept across CloseClipboard, which may overwrite it.
        if (!EmptyClipboard()) {
            const DWORD error = GetLastError();
            CloseClipboard();
            SetLastError(error);
            ThrowClipboardError("Cannot open clipboard");
        }
    }
    ~OpenedClipboard() { CloseClipboard(); }
    OpenedClipboard(const OpenedClipboard &) = delete;
    OpenedClipboard &operator=(const OpenedClipboard &) = delete;

    // Hands data to the clipboard, which owns it from then on; refused, the
    // owner frees it.
    template <typename Owner> void Offer(UINT format, Owner data)
    {
        if (data == nullptr)
            ThrowClipboardError("Cannot copy to the clipboard");
        if (SetClipboardData(format, data.get()) == nullptr)
            ThrowClipboardError("Cannot copy to the clipboard");
        // Released only once SetClipboardData has accepted the handle; a throw before this line
        // leaves data to free it.
        data.release();
    }
};

// The clipboard takes over the handle it accepts, so it gets a duplicate and the caller keeps
// bitmap. Zero width and height keep the original size.
GdiObject<HBITMAP> CopyOfBitmap(HBITMAP bitmap)
{
    return GdiObject<HBITMAP>(static_cast<HBITMAP>(CopyImage(bitmap, IMAGE_BITMAP, 0, 0, 0)));
}

GdiObject<HPALETTE> CopyOfPalette(HPALETTE palette)
{
    // With no buffer given, the call only reports the number of entries.
    const UINT count = GetPaletteEntries(palette, 0, 0, nullptr);
    if (count == 0)
        return nullptr;
    // LOGPALETTE already contains one entry, so the block has room for one more than needed: 256
    // entries take 8 + 256 * 4 = 1032 bytes, of which 1028 are used.
    std::string block(sizeof(LOGPALETTE) + count * sizeof(PALETTEENTRY), '\0');
    auto *logical = reinterpret_cast<LOGPALETTE *>(block.data());
    logical->palVersion = 0x300;
    logical->palNumEntries = static_cast<WORD>(count);
    GetPaletteEntries(palette, 0, count, logical->palPalEntry);
    return GdiObject<HPALETTE>(CreatePalette(logical));
}

} // namespace

void CopyBitmapToClipboard(HWND owner, HBITMAP bitmap, HPALETTE palette)
{
    OpenedClipboard clipboard(owner);
    clipboard.Offer(CF_BITMAP, CopyOfBitmap(bitmap));
    // Offered within the same opening as the bitmap, since opening again would empty the clipboard
    // and drop it.
    if (palette != nullptr)
        clipboard.Offer(CF_PALETTE, CopyOfPalette(palette));
}

void CopyTextToClipboard(HWND owner, const std::wstring &text)
{
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    GlobalMemory block(GlobalAlloc(GMEM_MOVEABLE, bytes));
    if (block == nullptr)
        ThrowClipboardError("Cannot copy to the clipboard");
    // A movable block has no address until it is locked, and the lock can
    // fail (a discarded block, no memory): nothing is copied then.
    void *locked = GlobalLock(block.get());
    if (locked == nullptr)
        ThrowClipboardError("Cannot copy to the clipboard");
    std::memcpy(locked, text.c_str(), bytes);
    GlobalUnlock(block.get());
    OpenedClipboard clipboard(owner);
    clipboard.Offer(CF_UNICODETEXT, std::move(block));
}

} // namespace vorn::platform
