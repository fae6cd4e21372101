// Save on Win32 through the real save dialog, typed into as a user does:
// the file against the window's pixels at the display's depth, PNG by its
// name, Cancel, the "*.bmp" pattern, replacing a file, and failures that
// show the error box and leave the target as it was.
#include "viewer_host_fixture.h"

#include "platform/png_encoder.h"
#include "vornviewer.h"

#include <dlgs.h>

#include <cstring>
#include <string>

namespace vorn::test {
namespace {

// CREATE_ALWAYS empties a file that is already there. Share mode 0 keeps others from opening the
// file while the handle is open, so it is closed before the viewer is asked to save over it.
void WriteAll(const std::wstring &path, const std::string &content)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    ::WriteFile(file, content.data(), DWORD(content.size()), &written, nullptr);
    CloseHandle(file);
}

// Reads four bytes, lowest first: 0x36 0 0 0 gives 54. Nothing checks the range, so the caller
// must know that at + 3 lies inside b. The top byte is cast before its shift because a promoted
// int would overflow from 128 on.
uint32_t Le32(const std::vector<uint8_t> &b, std::size_t at)
{
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24;
}

// Bare names without the folder, subfolders included, in the order the file system gives them. The
// result is empty both for an empty folder and for a failed search.
std::vector<std::wstring> FilesIn(const std::wstring &folder)
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..")
            names.push_back(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

// Each test gets its own folder and viewer, so a test can compare the whole folder listing and
// catch stray files as well as the wanted one.
class SaveCommand : public ViewerHost {
  protected:
    void SetUp() override
    {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        // Process id and tick count keep parallel and repeated runs apart. CreateDirectoryW fails
        // on a folder that exists, so a test cannot start among another's files.
        folder = std::wstring(temp) + L"vorn-save-" + std::to_wstring(GetCurrentProcessId()) +
                 L"-" + std::to_wstring(GetTickCount());
        ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
        ViewerHost::SetUp();
    }
    void TearDown() override
    {
        ViewerHost::TearDown();
        for (const std::wstring &name : FilesIn(folder)) {
            // DeleteFileW refuses a read-only file, which the read-only test leaves behind, and
            // RemoveDirectoryW removes only an empty folder.
            SetFileAttributesW((folder + L"\\" + name).c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileW((folder + L"\\" + name).c_str());
        }
        RemoveDirectoryW(folder.c_str());
    }

    // Chooses Save, waits for the dialog and runs typing (on the input
    // thread) in it; the dialog is passed in.
    void InSaveDialog(const std::function<void(HWND dialog)> &typing)
    {
        RunWhilePumping([&] {
            PressInMenuFor(SaveItem);
            HWND dialog = WaitForOwnWindow(L"#32770");
            // A failed assertion leaves only this lambda: typing is skipped, but the calling test
            // goes on and fails at its later checks too.
            ASSERT_NE(dialog, nullptr) << "no save dialog";
            ASSERT_TRUE(FocusWindow(dialog));
            typing(dialog);
        });
        ASSERT_TRUE(PumpThroughPosted());
    }

    // Types name into the focused name field and confirms it; returns when
    // the dialog has closed.
    void SaveAs(const std::wstring &name)
    {
        InSaveDialog([&](HWND dialog) {
            // Selects the proposed name so that the typed one replaces it instead of being added
            // to it.
            PressWithCtrl('A');
            Type(name);
            Press(VK_RETURN);
            EXPECT_TRUE(WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }))
                << "the dialog stayed open";
        });
    }

    // The error box's text, closed with Enter, after typing name.
    std::wstring SaveFailing(const std::wstring &name)
    {
        std::wstring message;
        InSaveDialog([&](HWND dialog) {
            PressWithCtrl('A');
            Type(name);
            Press(VK_RETURN);
            // The error box comes after the dialog, and both are windows of class #32770, so the
            // dialog must be gone before the box is looked for. IsWindowVisible is also false for
            // a destroyed window.
            WaitUntil([&] { return !IsWindowVisible(dialog); });
            message = CloseMessageBoxWithEnter(OwnProgramName().c_str()).message;
        });
        return message;
    }

    std::wstring folder;
};

} // namespace

TEST_F(SaveCommand, WritesTheClientAreaAtTheDisplaysDepth)
{
    const std::wstring path = folder + L"\\picture.bmp";
    SaveAs(path);
    const ScreenPixels screen = ReadClientArea();
    const std::vector<uint8_t> bmp = ReadAll(path);

    // 54 bytes are the 14-byte file header and the 40-byte info header, so the fixed offsets read
    // below stay inside the file.
    ASSERT_GE(bmp.size(), 54u) << "no file";
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    EXPECT_EQ(Le32(bmp, 2), bmp.size());
    EXPECT_EQ(Le32(bmp, 18), uint32_t(screen.width));
    // A positive height means the rows run from the bottom up, the order ReadClientArea uses too,
    // so the two can be compared without turning either over.
    EXPECT_EQ(Le32(bmp, 22), uint32_t(screen.height));
    const int bitCount = bmp[28] | bmp[29] << 8;
    EXPECT_EQ(bitCount, screen.bitCount);
    // The loop's step of four bytes rests on this depth. At 32 bits a row is always a multiple of
    // four bytes long, so there is no padding to skip.
    ASSERT_EQ(screen.bitCount, 32) << "Wine on a 24-bit Xvfb shows 32 bits per pixel";

    // Pixel by pixel, blue, green and red; the fourth byte is unused.
    const uint32_t offset = Le32(bmp, 10);
    // Also keeps the comparison below from reading past the end of bmp.
    ASSERT_EQ(bmp.size(), offset + screen.rows.size());
    // Counted, so that a wrong picture gives one failure and not one for each pixel.
    int differing = 0;
    for (std::size_t i = 0; i < screen.rows.size(); i += 4)
        differing += std::memcmp(&bmp[offset + i], &screen.rows[i], 3) != 0;
    EXPECT_EQ(differing, 0);
    // The sphere is there, not only the background.
    EXPECT_NE(PixelAt(300, 200), (Rgb{0, 0, 0}));
}

TEST_F(SaveCommand, WritesPngWhenTheNameEndsInPng)
{
    // The upper-case extension checks that the match ignores case.
    const std::wstring path = folder + L"\\picture.PNG";
    SaveAs(path);
    const ScreenPixels screen = ReadClientArea();
    std::vector<uint8_t> rgb;
    // The rows are stored bottom first and PNG wants the top first, so y runs down. With a 2 x 3
    // area the first pixel read is at (2 * 2 + 0) * 4 = 16, and its blue, green, red order is
    // reversed.
    for (int y = screen.height - 1; y >= 0; --y)
        for (int x = 0; x < screen.width; ++x) {
            const uint8_t *p = &screen.rows[(std::size_t(y) * screen.width + x) * 4];
            rgb.insert(rgb.end(), {p[2], p[1], p[0]});
        }
    const std::vector<uint8_t> expected =
        platform::EncodePng(screen.width, screen.height, rgb.data(), screen.width * 3);
    // The expected bytes come from the encoder itself, so this checks the pixels, row order and
    // size, not whether the encoder's output is valid PNG.
    EXPECT_EQ(ReadAll(path), expected);
}

TEST_F(SaveCommand, ANameWithoutExtensionGetsBmp)
{
    SaveAs(folder + L"\\plain");
    EXPECT_EQ(FilesIn(folder), std::vector<std::wstring>{L"plain.bmp"});
}

TEST_F(SaveCommand, OffersBitmapsThenPngAndABareNameGetsTheChosenFiltersExtension)
{
    std::vector<std::wstring> filters;
    InSaveDialog([&](HWND dialog) {
        HWND types = GetDlgItem(dialog, cmb1);
        ASSERT_NE(types, nullptr);
        const int count = int(SendMessageW(types, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            // CB_GETLBTEXT is given no buffer size, so the buffer must be longer than any entry;
            // the longest expected has 18 characters.
            wchar_t text[128] = {};
            SendMessageW(types, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
            filters.push_back(text);
        }
        EXPECT_EQ(SendMessageW(types, CB_GETCURSEL, 0, 0), 0) << "Bitmaps is not the default";
        // The type box by its label's mnemonic, the next entry, then back to
        // the name box by its own.
        PressWithAlt('T');
        // Moves from entry 0, the bitmaps, to entry 1, PNG.
        Press(VK_DOWN);
        PressWithAlt('N');
        PressWithCtrl('A');
        Type(folder + L"\\bare");
        Press(VK_RETURN);
        EXPECT_TRUE(WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }));
    });
    EXPECT_EQ(filters, (std::vector<std::wstring>{L"Bitmaps (*.bmp)", L"PNG images (*.png)"}));
    EXPECT_EQ(FilesIn(folder), std::vector<std::wstring>{L"bare.png"});
    const std::vector<uint8_t> png = ReadAll(folder + L"\\bare.png");
    ASSERT_GE(png.size(), 8u);
    // A PNG signature has the letters PNG from its second byte on.
    EXPECT_EQ(png[1], 'P');
}

TEST_F(SaveCommand, CancelWritesNothing)
{
    InSaveDialog([&](HWND dialog) {
        Type(folder + L"\\never.bmp");
        Press(VK_ESCAPE);
        EXPECT_TRUE(WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }));
    });
    EXPECT_TRUE(FilesIn(folder).empty());
}

TEST_F(SaveCommand, ThePatternIsAFilterNeverAName)
{
    // A new viewer proposes "*.bmp"; Enter on it applies the filter and the
    // dialog stays open.
    std::wstring proposed;
    bool stayedOpen = false;
    InSaveDialog([&](HWND dialog) {
        proposed = WindowText(FindChild(dialog, L"Edit"));
        Press(VK_RETURN);
        // Without this wait the dialog could be looked at before it has acted on Enter, and would
        // seem to stay open whatever it did.
        EXPECT_TRUE(InputHandled(dialog));
        stayedOpen = IsWindowVisible(dialog) != FALSE;
        // The dialog is still open here and has to be closed, or its modal loop would go on.
        Press(VK_ESCAPE);
        WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); });
    });
    EXPECT_EQ(proposed, L"*.bmp");
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(FilesIn(folder).empty());
    // A file saved under the bare pattern could land in the current directory instead of the
    // test's folder. GetFileAttributesW expands no wildcards, so other bitmaps there do not
    // matter.
    wchar_t current[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, current);
    EXPECT_EQ(GetFileAttributesW((std::wstring(current) + L"\\*.bmp").c_str()),
              INVALID_FILE_ATTRIBUTES);
}

TEST_F(SaveCommand, TheNextSaveProposesTheNameChosenBefore)
{
    const std::wstring path = folder + L"\\first.bmp";
    SaveAs(path);
    std::wstring proposed;
    InSaveDialog([&](HWND dialog) {
        // Read while the dialog is open, since its edit field goes with it.
        proposed = WindowText(FindChild(dialog, L"Edit"));
        Press(VK_ESCAPE);
        WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); });
    });
    // The dialog may show the folder apart from the name.
    EXPECT_NE(proposed.find(L"first.bmp"), std::wstring::npos)
        << std::string(proposed.begin(), proposed.end());
}

TEST_F(SaveCommand, ReplacesAnExistingFileWithoutAsking)
{
    const std::wstring path = folder + L"\\picture.bmp";
    // These 16 bytes are fewer than the 54 checked below, so the old content cannot pass for a new
    // picture. A question about replacing would keep the dialog open and fail the wait in SaveAs.
    WriteAll(path, "an older picture");
    SaveAs(path);
    const std::vector<uint8_t> bmp = ReadAll(path);
    ASSERT_GT(bmp.size(), 54u);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(FilesIn(folder), std::vector<std::wstring>{L"picture.bmp"})
        << "a temporary file stayed";
}

TEST_F(SaveCommand, AReadOnlyTargetShowsTheErrorBoxAndStaysAsItWas)
{
    const std::wstring path = folder + L"\\kept.bmp";
    WriteAll(path, "the picture to keep");
    ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
    const std::wstring message = SaveFailing(path);
    // rfind from position 0 can match only at the start, so 0 means the message begins with this
    // text. The reason that follows is left open except for its final full stop.
    EXPECT_EQ(message.rfind(L"Cannot create file \"" + path + L"\". ", 0), 0u)
        << std::string(message.begin(), message.end());
    EXPECT_EQ(message.back(), L'.');
    const std::vector<uint8_t> kept = ReadAll(path);
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "the picture to keep");
    EXPECT_EQ(FilesIn(folder), std::vector<std::wstring>{L"kept.bmp"}) << "a temporary file stayed";
}

TEST_F(SaveCommand, AFolderThatTakesNoFilesShowsTheErrorBox)
{
    // The process file system takes no new files, whoever runs the test.
    const std::wstring path = L"Z:\\proc\\picture.bmp";
    const std::wstring message = SaveFailing(path);
    EXPECT_EQ(message.rfind(L"Cannot create file \"" + path + L"\". ", 0), 0u)
        << std::string(message.begin(), message.end());
    EXPECT_EQ(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);
}

} // namespace vorn::test
