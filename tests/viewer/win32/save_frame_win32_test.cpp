// VornSaveFrame under Wine: the frame rendered now, written as BMP or PNG
// of the client area's size with its pixels; the refusals without a viewer,
// without a name and while an object is open.
#include "host_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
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
