// The BMP bytes and the DIB row padding, field by field.
#include "platform/bmp_encoder.h"

#include "support/bmp_fields.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>

using namespace vorn::platform;
using viewertest::U16;
using viewertest::U32;

namespace {

// 3 x 2: top row red, green, blue; bottom row white, black, grey.
Picture SixColours()
{
    return {3, 2, {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 128, 128, 128}, {}};
}

// The same six colours through a colour table, as 8-bit bitmaps need.
Picture SixColoursIndexed()
{
    return {3, 2, {0, 1, 2, 3, 4, 5}, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0x808080}};
}

// count bytes from at as lower-case hex; to the end when count is -1.
std::string Hex(const Bytes &bytes, std::size_t at, int count = -1)
{
    const std::size_t end = count < 0 ? bytes.size() : at + count;
    std::string text;
    char pair[3];
    for (std::size_t i = at; i < end; ++i) {
        std::snprintf(pair, sizeof pair, "%02x", bytes[i]);
        text += pair;
    }
    return text;
}

} // namespace

TEST(DibRowSize, PadsEveryRowToWholeFourByteWords)
{
    struct Case {
        int bits, width, bytes;
    } cases[] = {{24, 1, 4},    {24, 4, 12}, {24, 640, 1920}, {24, 641, 1924}, {8, 1, 4},
                 {8, 641, 644}, {16, 3, 8},  {32, 5, 20},     {1, 33, 8},      {24, 0, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(DibRowSize(c.bits, c.width), c.bytes) << c.bits << " bits x " << c.width;
}

TEST(DibBitCount, FollowsTheDisplayDepth)
{
    EXPECT_EQ(DibBitCountForDepth(8), 8);
    EXPECT_EQ(DibBitCountForDepth(15), 16);
    EXPECT_EQ(DibBitCountForDepth(16), 16);
    EXPECT_EQ(DibBitCountForDepth(24), 24);
    EXPECT_EQ(DibBitCountForDepth(32), 32);
}

TEST(BmpFile, HeadersDescribeEachFormat)
{
    struct Case {
        int bits;
        uint32_t compression, pixelOffset, coloursUsed;
    } cases[] = {
        {24, 0, 54, 0},
        {32, 0, 54, 0},
        {16, 3, 54 + 12, 0},    // BI_BITFIELDS: three masks follow the header
        {8, 0, 54 + 1024, 256}, // a 256-entry colour table
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bits);
        const Bytes bmp = EncodeBmp(c.bits == 8 ? SixColoursIndexed() : SixColours(), c.bits);
        const int row = DibRowSize(c.bits, 3);
        ASSERT_EQ(bmp.size(), c.pixelOffset + 2u * row);
        EXPECT_EQ(bmp[0], 'B');
        EXPECT_EQ(bmp[1], 'M');
        EXPECT_EQ(U32(bmp, 2), static_cast<uint32_t>(bmp.size()));
        EXPECT_EQ(U32(bmp, 6), 0u);
        EXPECT_EQ(U32(bmp, 10), c.pixelOffset);
        EXPECT_EQ(U32(bmp, 14), 40u);
        EXPECT_EQ(U32(bmp, 18), 3u);
        EXPECT_EQ(U32(bmp, 22), 2u); // positive: bottom-up
        EXPECT_EQ(U16(bmp, 26), 1u);
        EXPECT_EQ(U16(bmp, 28), c.bits);
        EXPECT_EQ(U32(bmp, 30), c.compression);
        EXPECT_EQ(U32(bmp, 34), static_cast<uint32_t>(2 * row));
        EXPECT_EQ(U32(bmp, 38), 0u);
        EXPECT_EQ(U32(bmp, 42), 0u);
        EXPECT_EQ(U32(bmp, 46), c.coloursUsed);
    }
}

TEST(BmpFile, TwentyFourBitRowsAreBottomUpBlueGreenRedAndZeroPadded)
{
    const Bytes bmp = EncodeBmp(SixColours(), 24);
    const std::string expected = "ffffff"
                                 "000000"
                                 "808080"
                                 "000000" // bottom row first, 3 bytes of padding
                                 "0000ff"
                                 "00ff00"
                                 "ff0000"
                                 "000000"; // then the top row: red, green, blue as BGR
    EXPECT_EQ(Hex(bmp, 54), expected);
}

TEST(BmpFile, OtherDepthsStoreTheSamePixels)
{
    // 32 bits: blue, green, red, and a zero fourth byte.
    const Bytes b32 = EncodeBmp(SixColours(), 32);
    EXPECT_EQ(Hex(b32, 54, 12), "ffffff0000000000808080"
                                "00");
    EXPECT_EQ(Hex(b32, 66, 4), "0000ff00"); // top-left red

    // 16 bits: 5-6-5 with the masks that say so.
    const Bytes b16 = EncodeBmp(SixColours(), 16);
    EXPECT_EQ(U32(b16, 54), 0xF800u);
    EXPECT_EQ(U32(b16, 58), 0x07E0u);
    EXPECT_EQ(U32(b16, 62), 0x001Fu);
    const int top = 66 + DibRowSize(16, 3);
    EXPECT_EQ(U16(b16, top), 0xF800u);
    EXPECT_EQ(U16(b16, top + 2), 0x07E0u);
    EXPECT_EQ(U16(b16, top + 4), 0x001Fu);
    EXPECT_EQ(U16(b16, 66 + 4), 0x8410u); // grey 128: 16, 32, 16

    // 8 bits: an indexed picture keeps its own table and indices.
    const Picture indexed{2, 1, {1, 0}, {0x0A141E, 0xC86432}};
    const Bytes b8 = EncodeBmp(indexed, 8);
    EXPECT_EQ(Hex(b8, 54, 8), "1e140a003264c800"); // blue, green, red, 0
    EXPECT_EQ(U32(b8, 54 + 8), 0u);                // unused entries stay 0
    EXPECT_EQ(Hex(b8, 54 + 1024), "01000000");

    // The other depths take an indexed picture's colours.
    EXPECT_EQ(Hex(EncodeBmp(indexed, 24), 54), "3264c81e140a0000");
}

TEST(BmpFile, RefusesBitCountsItCannotWrite)
{
    EXPECT_THROW(EncodeBmp(SixColours(), 4), std::invalid_argument);
    EXPECT_THROW(EncodeBmp(SixColours(), 48), std::invalid_argument);
    // 8 bits need a colour table, and the pixels must fill the size.
    EXPECT_THROW(EncodeBmp(SixColours(), 8), std::invalid_argument);
    EXPECT_THROW(EncodeBmp(Picture{4, 2, SixColours().pixels, {}}, 24), std::invalid_argument);
}
