// The image commands' Win32 part: the capture of the displayed frame, the
// clipboard, the Save dialog and the file, and the print across the page
// width.
#include "viewer/win32/image_output.h"

#include "platform/bmp_encoder.h"
#include "platform/failure.h"
#include "platform/win32/clipboard.h"
#include "platform/win32/gdi_owner.h"
#include "platform/win32/printer.h"
#include "platform/win32/replace_file.h"
#include "platform/win32/system_failure.h"
#include "platform/win32/wide_text.h"
#include "scene/scene_settings.h"
#include "viewer/print_failure.h"
#include "viewer/print_geometry.h"
#include "viewer/win32/viewer_window.h"
#include "vornviewer.h"

#include <commdlg.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace vorn {
namespace {

constexpr int InfoHeaderSize = 40;
constexpr int PaletteEntries = 256;

// True when the last part of the path has an extension.
bool HasExtension(const std::wstring &name)
{
    const std::size_t slash = name.find_last_of(L"\\/");
    const std::size_t dot = name.find_last_of(L'.');
    return dot != std::wstring::npos && (slash == std::wstring::npos || dot > slash + 1);
}

// A pattern such as "*.bmp" is the dialog's filter, never a file name.
bool IsPattern(const std::wstring &name)
{
    return name.find_first_of(L"*?") != std::wstring::npos;
}

// Deletes a printer's device context at the end of the command; aborts a
// document that was started and not ended.
class PrinterJob {
  public:
    PrinterJob(HDC dc, std::wstring printer) : m_dc(dc), m_printer(std::move(printer)) {}
    ~PrinterJob()
    {
        if (m_started)
            AbortDoc(m_dc);
        DeleteDC(m_dc);
    }
    PrinterJob(const PrinterJob &) = delete;
    PrinterJob &operator=(const PrinterJob &) = delete;
    HDC dc() const { return m_dc; }
    void Start()
    {
        // The job's name is the printer object's title, which stays empty.
        DOCINFOW info = {};
        info.cbSize = sizeof info;
        info.lpszDocName = L"";
        if (StartDocW(m_dc, &info) <= 0)
            platform::ThrowPlatformFailure(PrintFailureText(PrintStep::Start, std::string()),
                                           GetLastError());
        m_started = true;
        if (StartPage(m_dc) <= 0)
            platform::ThrowPlatformFailure(PrintFailureText(PrintStep::Page, std::string()),
                                           GetLastError());
    }
    void End()
    {
        if (EndPage(m_dc) <= 0)
            platform::ThrowPlatformFailure(PrintFailureText(PrintStep::Page, std::string()),
                                           GetLastError());
        m_started = false;
        // Where the job leaves for the print server (Wine hands it to CUPS
        // here): a server gone since the dialog loses the job at this call.
        if (EndDoc(m_dc) <= 0)
            platform::ThrowPlatformFailure(
                PrintFailureText(PrintStep::Delivery, platform::WideToUtf8(m_printer)),
                GetLastError());
    }

  private:
    HDC m_dc;
    std::wstring m_printer;
    bool m_started = false;
};

// The rows of bitmap in a global block, as the header of info asks for
// them; GetDIBits fills in the image size, and in palette mode the colour
// table is the system palette's, read with the viewer's palette realised on
// the screen. Null when the block cannot be had.
platform::GlobalMemory ReadDibBits(HBITMAP bitmap, HPALETTE palette, bool paletteMode,
                                   BITMAPINFO *info)
{
    const platform::WindowDc screen(nullptr);
    const platform::SelectedPalette selected(screen.get(), paletteMode ? palette : nullptr, true);
    // The first query fills in the image size and the colour table.
    GetDIBits(screen.get(), bitmap, 0, info->bmiHeader.biHeight, nullptr, info, DIB_RGB_COLORS);
    platform::GlobalMemory pixels(GlobalAlloc(GMEM_MOVEABLE, info->bmiHeader.biSizeImage));
    {
        const platform::GlobalLockScope bits(pixels.get());
        if (bits.get() == nullptr)
            return nullptr;
        GetDIBits(screen.get(), bitmap, 0, info->bmiHeader.biHeight, bits.get(), info,
                  DIB_RGB_COLORS);
    }
    if (paletteMode) {
        PALETTEENTRY system[PaletteEntries] = {};
        const UINT count = GetSystemPaletteEntries(screen.get(), 0, PaletteEntries, system);
        for (UINT i = 0; i < count && i < PaletteEntries; ++i) {
            info->bmiColors[i].rgbRed = system[i].peRed;
            info->bmiColors[i].rgbGreen = system[i].peGreen;
            info->bmiColors[i].rgbBlue = system[i].peBlue;
        }
    }
    return pixels;
}

} // namespace

platform::Picture CapturedBitmap::ToPicture(bool indexed) const
{
    // GetDIBits gives rows padded to 32 bits, 24-bit pixels as blue, green,
    // red; a negative height asks for the top row first.
    const int bitCount = indexed ? 8 : 24;
    const int rowSize = platform::DibRowSize(bitCount, m_width);
    std::vector<uint8_t> dib(static_cast<std::size_t>(rowSize) * m_height);
    std::vector<uint8_t> block(InfoHeaderSize + PaletteEntries * 4);
    auto *info = reinterpret_cast<BITMAPINFO *>(block.data());
    info->bmiHeader.biSize = InfoHeaderSize;
    info->bmiHeader.biWidth = m_width;
    info->bmiHeader.biHeight = -m_height;
    info->bmiHeader.biPlanes = 1;
    info->bmiHeader.biBitCount = static_cast<WORD>(bitCount);
    info->bmiHeader.biCompression = BI_RGB;
    {
        platform::WindowDc screen(nullptr);
        const platform::SelectedPalette selected(screen.get(), m_palette);
        const int lines =
            GetDIBits(screen.get(), m_bitmap.get(), 0, m_height, dib.data(), info, DIB_RGB_COLORS);
        if (lines != m_height)
            platform::ThrowPlatformFailure("Cannot read the picture's pixels", GetLastError());
    }

    platform::Picture picture;
    picture.width = m_width;
    picture.height = m_height;
    const int bytesPerPixel = indexed ? 1 : 3;
    picture.pixels.resize(static_cast<std::size_t>(m_width) * bytesPerPixel * m_height);
    for (int y = 0; y < m_height; ++y) {
        const uint8_t *in = dib.data() + static_cast<std::size_t>(y) * rowSize;
        uint8_t *out =
            picture.pixels.data() + static_cast<std::size_t>(y) * m_width * bytesPerPixel;
        if (indexed) {
            std::copy(in, in + m_width, out);
            continue;
        }
        for (int x = 0; x < m_width; ++x, in += 3, out += 3) {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
        }
    }
    if (indexed)
        for (int i = 0; i < PaletteEntries; ++i) {
            const RGBQUAD &c = info->bmiColors[i];
            picture.colours.push_back(uint32_t(c.rgbRed) << 16 | uint32_t(c.rgbGreen) << 8 |
                                      c.rgbBlue);
        }
    return picture;
}

bool ScreenNeedsPalette()
{
    platform::WindowDc screen(nullptr);
    return (GetDeviceCaps(screen.get(), RASTERCAPS) & RC_PALETTE) != 0;
}

std::unique_ptr<CapturedPicture> ViewerSurface::CaptureClientArea(TfrmVornOpenGL &window,
                                                                  bool frameDrawn)
{
    const SurfaceSize client = ClientSize(window);
    const int width = client.width;
    const int height = client.height;
    if (width <= 0 || height <= 0)
        platform::ThrowPlatformFailure("The viewer shows no picture to capture");
    // The fresh frame swapped to the window: the copy below reads what the
    // window then displays.
    if (frameDrawn)
        ShowFrame(window);

    platform::WindowDc screen(nullptr);
    platform::GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(screen.get(), width, height));
    const platform::MemoryDc memory(bitmap != nullptr ? CreateCompatibleDC(screen.get()) : nullptr);
    if (memory == nullptr)
        platform::ThrowPlatformFailure("Cannot make a bitmap of the picture", GetLastError());
    HPALETTE palette = ScreenNeedsPalette() ? window.palette() : nullptr;
    {
        const platform::SelectedObject selectedBitmap(memory.get(), bitmap.get());
        const platform::SelectedPalette selectedPalette(memory.get(), palette);
        // The form's white first: all there is where no frame was drawn.
        PatBlt(memory.get(), 0, 0, width, height, WHITENESS);
        if (window.deviceContext() != nullptr)
            BitBlt(memory.get(), 0, 0, width, height, window.deviceContext(), 0, 0, SRCCOPY);
    }
    return std::make_unique<CapturedBitmap>(std::move(bitmap), palette, width, height);
}

void ViewerSurface::CopyToClipboard(TfrmVornOpenGL &window, const CapturedPicture &picture)
{
    const auto &bitmap = static_cast<const CapturedBitmap &>(picture);
    platform::CopyBitmapToClipboard(window.Handle(), bitmap.bitmap(), bitmap.palette());
}

bool ViewerSurface::AskSaveName(TfrmVornOpenGL &window, const std::vector<SaveFilter> &filters,
                                std::string &name)
{
    // Each filter's text and pattern, each ended by a null, the list by
    // another. No overwrite prompt; the host's current folder stays as it
    // was.
    std::wstring filter;
    for (const SaveFilter &f : filters) {
        filter += platform::Utf8ToWide(f.description) + L'\0';
        filter += L"*." + platform::Utf8ToWide(f.extension) + L'\0';
    }
    const std::wstring defaultExtension =
        filters.empty() ? std::wstring() : platform::Utf8ToWide(filters.front().extension);
    const std::wstring proposed = platform::Utf8ToWide(name);
    std::vector<wchar_t> buffer(32768, L'\0');
    proposed.copy(buffer.data(), std::min(proposed.size(), buffer.size() - 1));
    OPENFILENAMEW SaveDialog1 = {};
    SaveDialog1.lStructSize = sizeof SaveDialog1;
    SaveDialog1.hwndOwner = window.Handle();
    SaveDialog1.lpstrFilter = filter.c_str();
    SaveDialog1.nFilterIndex = 1;
    SaveDialog1.lpstrFile = buffer.data();
    SaveDialog1.nMaxFile = static_cast<DWORD>(buffer.size());
    SaveDialog1.lpstrInitialDir = nullptr;
    SaveDialog1.lpstrDefExt = defaultExtension.c_str();
    SaveDialog1.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_NOCHANGEDIR;
    if (!GetSaveFileNameW(&SaveDialog1)) {
        const DWORD error = CommDlgExtendedError();
        if (error != 0)
            platform::ThrowPlatformFailure("The save dialog failed with error " +
                                           std::to_string(error));
        return false;
    }
    std::wstring chosen(buffer.data());
    if (chosen.empty() || IsPattern(chosen))
        return false;
    // A name typed without extension gets the chosen filter's.
    const std::size_t index = SaveDialog1.nFilterIndex;
    if (!HasExtension(chosen) && index >= 1 && index <= filters.size())
        chosen += L"." + platform::Utf8ToWide(filters[index - 1].extension);
    name = platform::WideToUtf8(chosen);
    return true;
}

int ViewerSurface::DisplayDepth(const TfrmVornOpenGL &)
{
    platform::WindowDc screen(nullptr);
    return GetDeviceCaps(screen.get(), BITSPIXEL) * GetDeviceCaps(screen.get(), PLANES);
}

void ViewerSurface::WritePictureFile(const std::string &utf8Name, const std::vector<uint8_t> &bytes)
{
    platform::WriteFileReplacing(platform::Utf8ToWide(utf8Name), bytes);
}

SurfaceSize ViewerSurface::LogicalClientSize(const TfrmVornOpenGL &window)
{
    return ClientSize(window);
}

void PrintBitmapStretched(HDC dc, int x, int y, int width, int height, HBITMAP bitmap,
                          HPALETTE palette)
{
    BITMAP described = {};
    GetObjectW(bitmap, sizeof described, &described);
    const bool paletteMode = ScreenNeedsPalette();

    // The header block, zeroed: the header and 256 colour-table entries in
    // palette mode, the header and one unused entry otherwise.
    std::vector<uint8_t> block(paletteMode ? InfoHeaderSize + PaletteEntries * 4
                                           : InfoHeaderSize + 4);
    auto *info = reinterpret_cast<BITMAPINFO *>(block.data());
    BITMAPINFOHEADER &header = info->bmiHeader;
    header.biSize = InfoHeaderSize;
    header.biWidth = described.bmWidth;
    header.biHeight = described.bmHeight; // positive: rows bottom-up
    header.biPlanes = 1;
    header.biBitCount = paletteMode ? 8 : 24;
    header.biCompression = BI_RGB;
    header.biSizeImage =
        static_cast<DWORD>(platform::DibRowSize(header.biBitCount, described.bmWidth)) *
        static_cast<DWORD>(described.bmHeight);
    header.biClrUsed = paletteMode ? PaletteEntries : 0;
    header.biClrImportant = header.biClrUsed;

    const platform::GlobalMemory pixels = ReadDibBits(bitmap, palette, paletteMode, info);
    const platform::GlobalLockScope bits(pixels.get());
    const platform::SelectedPalette selected(dc, paletteMode ? palette : nullptr, true);
    if (bits.get() != nullptr)
        StretchDIBits(dc, x, y, width, height, 0, 0, header.biWidth, header.biHeight, bits.get(),
                      info, DIB_RGB_COLORS, SRCCOPY);
}

void ViewerSurface::PrintPicture(TfrmVornOpenGL &window, const CapturedPicture &captured)
{
    const auto &picture = static_cast<const CapturedBitmap &>(captured);

    HDC printer = platform::ShowPrintDialog(window.m_handle);
    if (printer == nullptr)
        return;
    // One document of one page. Several copies are the printer's business:
    // the dialog has handed it the count, and the picture is drawn once.
    PrinterJob job(printer, platform::ChosenPrinterName());
    job.Start();
    RECT outer;
    GetWindowRect(window.m_handle, &outer);
    const PrintExtent extent = PrintDestination(GetDeviceCaps(printer, HORZRES),
                                                outer.right - outer.left, outer.bottom - outer.top);
    PrintBitmapStretched(printer, 0, 0, extent.width, extent.height, picture.bitmap(),
                         picture.palette());
    job.End();
}

} // namespace vorn
