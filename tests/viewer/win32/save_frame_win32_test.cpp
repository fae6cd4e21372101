// VornSaveFrame under Wine: the frame rendered now, written as BMP or PNG
// of the client area's size with its pixels; the refusals without a viewer,
// without a name, while an object is open and for a name that is no UTF-8;
// folders of any length, a folder that is not there, and a viewer closed by
// another program while its frame is being saved.
#include "host_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

using namespace hosttest;

namespace {

std::vector<uint8_t> ReadFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t Little32(const std::vector<uint8_t> &b, std::size_t at)
{
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

uint32_t Big32(const std::vector<uint8_t> &b, std::size_t at)
{
    return static_cast<uint32_t>(b[at]) << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3];
}

std::string TemporaryPath(const char *name)
{
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    return std::string(folder) + name;
}

class SaveFrame : public ::testing::Test {
  protected:
    void SetUp() override
    {
        OpenViewerAndWait();
        SetBackground(250, 0, 0);
        TakeErrors();
        GetClientRect(WindowFromDC(wglGetCurrentDC()), &client);
    }
    void TearDown() override { CloseViewerQuietly(); }

    // Saves the frame under name in the temporary folder and returns the
    // file's bytes, the file removed again.
    std::vector<uint8_t> SaveAndRead(const char *name)
    {
        const std::string path = TemporaryPath(name);
        DeleteFileA(path.c_str());
        VornSaveFrame(path.c_str());
        EXPECT_TRUE(TakeErrors().empty());
        std::vector<uint8_t> bytes = ReadFile(path);
        DeleteFileA(path.c_str());
        return bytes;
    }

    RECT client{};
};

std::wstring Wide(const std::string &text)
{
    return std::wstring(text.begin(), text.end()); // ASCII names only
}

// The \\?\ form, in which the test's own file calls take any length.
std::wstring LongForm(const std::string &path)
{
    return L"\\\\?\\" + Wide(path);
}

std::vector<std::string> FilesIn(const std::string &folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((LongForm(folder) + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..")
            names.emplace_back(name.begin(), name.end());
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

void RemoveTree(const std::string &folder)
{
    for (const std::string &name : FilesIn(folder)) {
        const std::string path = folder + "\\" + name;
        if (!DeleteFileW(LongForm(path).c_str()))
            RemoveTree(path);
    }
    RemoveDirectoryW(LongForm(folder).c_str());
}

// A new empty folder in the temporary folder, removed again at the end.
class ScratchFolder {
  public:
    ScratchFolder()
        : path(TemporaryPath("vorn-frame-") + std::to_string(GetCurrentProcessId()) + "-" +
               std::to_string(GetTickCount()))
    {
        EXPECT_TRUE(CreateDirectoryW(LongForm(path).c_str(), nullptr));
    }
    ~ScratchFolder() { RemoveTree(path); }
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    // A folder path inside this one exactly length characters long, in
    // parts of at most 100; made when create is set.
    std::string Nested(std::size_t length, bool create) const
    {
        std::string nested = path;
        char letter = 'a';
        while (nested.size() + 2 <= length) {
            const std::size_t left = length - nested.size() - 1;
            // Never one character short of the end: no part would fit it.
            const std::size_t part = left > 100 ? (left == 101 ? 99 : 100) : left;
            nested += "\\" + std::string(part, letter++);
            if (create && !CreateDirectoryW(LongForm(nested).c_str(), nullptr)) {
                EXPECT_EQ(GetLastError(), DWORD(ERROR_ALREADY_EXISTS)) << nested.size();
            }
        }
        EXPECT_EQ(nested.size(), length);
        return nested;
    }

    const std::string path;
};

} // namespace

TEST_F(SaveFrame, WritesABmpOfTheClientAreaWithTheFrameRenderedNow)
{
    const std::vector<uint8_t> bmp = SaveAndRead("vorn_save_frame.bmp");
    ASSERT_GT(bmp.size(), 54u);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    EXPECT_EQ(Little32(bmp, 2), bmp.size()) << "the file size field";
    const int32_t width = static_cast<int32_t>(Little32(bmp, 18));
    const int32_t height = static_cast<int32_t>(Little32(bmp, 22));
    EXPECT_EQ(width, client.right);
    EXPECT_EQ(height, client.bottom) << "bottom-up rows";
    const int bitCount = bmp[28] | bmp[29] << 8;
    ASSERT_EQ(bitCount, 32) << "the display's depth on a 24-bit Xvfb under Wine";
    // The middle pixel, blue-green-red: the red background set just before,
    // which no frame had shown yet.
    const std::size_t offset = Little32(bmp, 10);
    const std::size_t at = offset + (static_cast<std::size_t>(height / 2) * width + width / 2) * 4;
    ASSERT_LT(at + 2, bmp.size());
    EXPECT_EQ(bmp[at + 2], 255);
    EXPECT_EQ(bmp[at + 1], 0);
    EXPECT_EQ(bmp[at], 0);
}

TEST_F(SaveFrame, WritesAPngForANameEndingInPngInAnyCase)
{
    const std::vector<uint8_t> png = SaveAndRead("vorn_save_frame.PNG");
    ASSERT_GT(png.size(), 24u);
    const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(signature, signature + 8, png.begin()));
    EXPECT_EQ(Big32(png, 16), static_cast<uint32_t>(client.right)) << "IHDR width";
    EXPECT_EQ(Big32(png, 20), static_cast<uint32_t>(client.bottom)) << "IHDR height";
}

TEST_F(SaveFrame, IsRefusedWithoutANameAndWhileAnObjectIsOpen)
{
    VornSaveFrame(nullptr);
    VornSaveFrame("");
    StartObject(5);
    VornSaveFrame(TemporaryPath("vorn_save_frame_open.bmp").c_str());
    EndObject();
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 3u);
    for (const auto &e : errors)
        EXPECT_EQ(e.code, VORN_INVALID_ARGUMENT) << e.description;
    EXPECT_EQ(GetFileAttributesA(TemporaryPath("vorn_save_frame_open.bmp").c_str()),
              INVALID_FILE_ATTRIBUTES);
}

TEST(SaveFrameWithoutViewer, ReportsNothingOpen)
{
    TakeErrors();
    VornSaveFrame(TemporaryPath("vorn_save_frame_none.bmp").c_str());
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, VORN_NOTHING_OPEN);
}

TEST_F(SaveFrame, WritesIntoFoldersOfAnyLength)
{
    // Up to MAX_PATH and far past it: the names the system takes only in
    // their \\?\ form.
    const ScratchFolder scratch;
    for (const std::size_t length : {120, 200, 247, 259, 270, 280, 300, 330}) {
        SCOPED_TRACE(length);
        const std::string path = scratch.Nested(length, true) + "\\frame.bmp";
        VornSaveFrame(path.c_str());
        const auto errors = TakeErrors();
        for (const auto &e : errors)
            ADD_FAILURE() << e.code << ": " << e.description;
        std::vector<uint8_t> bmp;
        HANDLE file = CreateFileW(LongForm(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                  0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE) << "no file";
        bmp.resize(GetFileSize(file, nullptr));
        DWORD read = 0;
        ReadFile(file, bmp.data(), DWORD(bmp.size()), &read, nullptr);
        CloseHandle(file);
        ASSERT_GT(read, 54u);
        EXPECT_EQ(bmp[0], 'B');
        EXPECT_EQ(Little32(bmp, 2), read);
        EXPECT_EQ(static_cast<int32_t>(Little32(bmp, 18)), client.right);
        EXPECT_EQ(FilesIn(path.substr(0, path.size() - 10)), std::vector<std::string>{"frame.bmp"})
            << "a temporary file stayed";
    }
}

TEST_F(SaveFrame, AFolderThatIsNotThereIsSaidSo)
{
    // Short and past MAX_PATH; nothing is made on the way.
    const ScratchFolder scratch;
    for (const std::size_t length : {std::size_t(0), std::size_t(280), std::size_t(330)}) {
        SCOPED_TRACE(length);
        const std::string folder =
            length == 0 ? scratch.path + "\\missing" : scratch.Nested(length, false);
        const std::string path = folder + "\\frame.bmp";
        VornSaveFrame(path.c_str());
        const auto errors = TakeErrors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].code, VORN_FILE_ERROR);
        EXPECT_EQ(errors[0].description,
                  "Cannot create file \"" + path + "\". The folder does not exist");
        EXPECT_TRUE(FilesIn(scratch.path).empty());
    }
}

TEST_F(SaveFrame, ANameThatIsNoUtf8IsRefusedAndNothingIsWritten)
{
    const ScratchFolder scratch;
    for (const char *name : {"\xFF\xFE\x80.bmp", "frame\xC3.png"}) {
        SCOPED_TRACE(name);
        VornSaveFrame((scratch.path + "\\" + name).c_str());
        const auto errors = TakeErrors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].code, VORN_INVALID_ARGUMENT) << errors[0].description;
        EXPECT_TRUE(FilesIn(scratch.path).empty());
    }
}

namespace {

// Two viewers, the newer closed by another program's WM_CLOSE while the
// host saves its frame: the close is delivered by the frame's own dispatch.
enum class CloseBy { SentFromAnotherThread, Posted };

class CloseDuringSave : public ::testing::TestWithParam<CloseBy> {
  protected:
    void TearDown() override
    {
        SendUserClose("VORN OpenGL Viewer");
        PumpUntil([] { return WindowGeometry("VORN OpenGL Viewer").width < 0; });
        TakeErrors();
    }
};

} // namespace

TEST_P(CloseDuringSave, ReportsNothingOpenWritesNothingAndTheOlderViewerStays)
{
    const ScratchFolder scratch;
    OpenViewerAndWait();
    const HWND older = WindowFromDC(wglGetCurrentDC());
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        OpenViewerAndWait();
        const HWND newer = WindowFromDC(wglGetCurrentDC());
        ASSERT_NE(newer, older);
        TakeErrors();
        std::atomic<bool> delivered{false};
        std::thread closer;
        if (GetParam() == CloseBy::Posted) {
            PostMessageW(newer, WM_CLOSE, 0, 0);
        } else {
            closer = std::thread([&] {
                SendMessageW(newer, WM_CLOSE, 0, 0);
                delivered = true;
            });
            // The close waits for this thread's next dispatch.
            while ((HIWORD(GetQueueStatus(QS_SENDMESSAGE)) & QS_SENDMESSAGE) == 0)
                Sleep(1);
        }
        RefreshView();
        const std::string path = scratch.path + "\\frame" + std::to_string(round) + ".bmp";
        VornSaveFrame(path.c_str());
        const auto errors = TakeErrors();
        if (closer.joinable()) {
            PumpUntil([&] { return delivered.load(); });
            closer.join();
        }
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].code, VORN_NOTHING_OPEN) << errors[0].description;
        EXPECT_TRUE(FilesIn(scratch.path).empty());
        EXPECT_TRUE(PumpUntil([&] { return !IsWindow(newer); }));
        EXPECT_TRUE(IsWindowVisible(older));
        // No viewer is the current one now: the host's next save is refused.
        VornSaveFrame(path.c_str());
        const auto after = TakeErrors();
        ASSERT_EQ(after.size(), 1u);
        EXPECT_EQ(after[0].code, VORN_NOTHING_OPEN);
    }
}

INSTANTIATE_TEST_SUITE_P(Win32, CloseDuringSave,
                         ::testing::Values(CloseBy::SentFromAnotherThread, CloseBy::Posted),
                         [](const auto &info) {
                             return info.param == CloseBy::Posted ? "Posted"
                                                                  : "SentFromAnotherThread";
                         });
