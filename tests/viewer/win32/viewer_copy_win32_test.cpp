// Copy on Win32: the captured bitmap goes on the clipboard, and another
// program reads it back as CF_DIB, which Windows derives from it.
#include "viewer_host_fixture.h"

#include "vornviewer.h"

#include <cstring>
#include <string>

namespace vorn::test {
namespace {

using CopyCommand = ViewerHost;

// Runs the reader program beside this one; its exit status.
DWORD RunReader(const std::wstring &output)
{
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring program = self;
    // The reader is looked for in this program's own folder: the cut after the last separator
    // keeps that folder, and only the file name is replaced.
    program = program.substr(0, program.find_last_of(L"\\/") + 1) + L"clipboard_dib_reader.exe";
    // Both parts are quoted, so a space in a path does not split it: the reader takes exactly one
    // argument and ends with 2 otherwise. CreateProcessW may write into the command line, so it
    // gets a modifiable string.
    std::wstring command = L"\"" + program + L"\" \"" + output + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process))
        return 100;
    // The reader asks this process for nothing: the bitmap was handed over.
    WaitForSingleObject(process.hProcess, 60000);
    // 100 and 101 lie outside the reader's own 0 to 2, so the status tells where a failure arose.
    // If the wait ran out, it becomes STILL_ACTIVE, which is not 0 either.
    DWORD status = 101;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return status;
}

} // namespace

TEST_F(CopyCommand, AnotherProgramReadsThePictureBackAsDib)
{
    // Emptied first, so a picture left by an earlier copy cannot pass for this one.
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        CloseClipboard();
    }
    ChooseWithKeys(KeysFor(CopyItem));
    const ScreenPixels screen = ReadClientArea();

    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring output =
        std::wstring(temp) + L"vorn-copy-" + std::to_wstring(GetCurrentProcessId()) + L".dib";
    ASSERT_EQ(RunReader(output), 0u) << "the reader found no CF_DIB";
    const std::vector<uint8_t> dib = ReadAll(output);
    DeleteFileW(output.c_str());

    ASSERT_GE(dib.size(), sizeof(BITMAPINFOHEADER));
    BITMAPINFOHEADER header;
    std::memcpy(&header, dib.data(), sizeof header);
    EXPECT_EQ(header.biWidth, screen.width);
    EXPECT_EQ(std::abs(header.biHeight), screen.height);
    ASSERT_TRUE(header.biBitCount == 32 || header.biBitCount == 24) << header.biBitCount;
    // The pixels follow the header, three 4-byte masks under BI_BITFIELDS, and the colour table:
    // 40 + 12 + 0 = 52 for a 40-byte header with masks and no colours.
    std::size_t offset = header.biSize;
    if (header.biCompression == BI_BITFIELDS)
        offset += 12;
    offset += header.biClrUsed * 4;
    const int bytesPerPixel = header.biBitCount / 8;
    // Rows are padded to whole 4-byte units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // units, so 16 bytes for 15 of colour.
    const std::size_t rowSize = ((header.biBitCount * header.biWidth + 31) / 32) * 4;
    ASSERT_GE(dib.size(), offset + rowSize * screen.height);

    // Both bottom-up; blue, green, red in each pixel.
    int differing = 0;
    for (int y = 0; y < screen.height; ++y) {
        // A negative biHeight means top-down rows, so the index is mirrored: with 300 rows, y = 0
        // is compared with row 299.
        const int row = header.biHeight > 0 ? y : screen.height - 1 - y;
        for (int x = 0; x < screen.width; ++x) {
            const uint8_t *got = &dib[offset + row * rowSize + x * bytesPerPixel];
            const uint8_t *want = &screen.rows[(std::size_t(y) * screen.width + x) * 4];
            // Three bytes only: the fourth of a 32-bit pixel holds no colour and may differ.
            differing += std::memcmp(got, want, 3) != 0;
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(CopyCommand, OffersTheBitmapWithoutAPaletteOnATrueColourDisplay)
{
    ChooseWithKeys(KeysFor(CopyItem));
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_PALETTE));
    BITMAP described = {};
    HBITMAP bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
    ASSERT_NE(bitmap, nullptr);
    // The clipboard owns this bitmap, so it is described before the clipboard is closed and is not
    // deleted here.
    GetObjectW(bitmap, sizeof described, &described);
    CloseClipboard();
    RECT client;
    GetClientRect(viewer, &client);
    EXPECT_EQ(described.bmWidth, client.right);
    EXPECT_EQ(described.bmHeight, client.bottom);
}

TEST_F(CopyCommand, AClipboardHeldByAnotherWindowShowsTheErrorBox)
{
    // Another window of the process holds the clipboard open meanwhile.
    HWND holder = CreateWindowExW(0, L"STATIC", L"holder", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                  nullptr, nullptr);
    ASSERT_TRUE(OpenClipboard(holder));
    MessageBoxText box;
    RunWhilePumping([&] {
        PressInMenuFor(CopyItem);
        box = CloseMessageBoxWithEnter();
    });
    CloseClipboard();
    DestroyWindow(holder);
    const std::wstring &message = box.message;
    EXPECT_EQ(box.title, OwnProgramName());
    EXPECT_EQ(message.rfind(L"Cannot open clipboard", 0), 0u)
        << std::string(message.begin(), message.end());
    EXPECT_EQ(message.back(), L'.');
    // A modal box disables its owner while it is up; afterwards the viewer must take input again.
    EXPECT_TRUE(IsWindowEnabled(viewer));
}

} // namespace vorn::test
