// The BMP bytes and the DIB row padding, field by field.
#include "platform/bmp_encoder.h"

#include "bmp_fields.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

using namespace vorn::platform;
using viewertest::U16;
using viewertest::U32;

namespace {

// 3 x 2: top row red, green, blue; bottom row white, black, grey.
QImage SixColours()
{
    QImage image(3, 2, QImage::Format_RGB888);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(1, 0, qRgb(0, 255, 0));
    image.setPixel(2, 0, qRgb(0, 0, 255));
    image.setPixel(0, 1, qRgb(255, 255, 255));
    image.setPixel(1, 1, qRgb(0, 0, 0));
    image.setPixel(2, 1, qRgb(128, 128, 128));
    return image;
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
        const QByteArray bmp = EncodeBmp(SixColours(), c.bits);
        const int row = DibRowSize(c.bits, 3);
        ASSERT_EQ(bmp.size(), static_cast<int>(c.pixelOffset) + 2 * row);
        EXPECT_EQ(bmp.left(2), QByteArray("BM"));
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
    const QByteArray bmp = EncodeBmp(SixColours(), 24);
    const QByteArray expected =
        QByteArray::fromHex("ffffff"
                            "000000"
                            "808080"
                            "000000" // bottom row first, 3 bytes of padding
                            "0000ff"
                            "00ff00"
                            "ff0000"
                            "000000"); // then the top row: red, green, blue as BGR
    EXPECT_EQ(bmp.mid(54).toHex(), expected.toHex());
}

TEST(BmpFile, OtherDepthsStoreTheSamePixels)
{
    // 32 bits: blue, green, red, and a zero fourth byte.
    const QByteArray b32 = EncodeBmp(SixColours(), 32);
    EXPECT_EQ(b32.mid(54, 12).toHex(), QByteArray("ffffff0000000000808080"
                                                  "00"));
    EXPECT_EQ(b32.mid(66, 4).toHex(), QByteArray("0000ff00")); // top-left red

    // 16 bits: 5-6-5 with the masks that say so.
    const QByteArray b16 = EncodeBmp(SixColours(), 16);
    EXPECT_EQ(U32(b16, 54), 0xF800u);
    EXPECT_EQ(U32(b16, 58), 0x07E0u);
    EXPECT_EQ(U32(b16, 62), 0x001Fu);
    const int top = 66 + DibRowSize(16, 3);
    EXPECT_EQ(U16(b16, top), 0xF800u);
    EXPECT_EQ(U16(b16, top + 2), 0x07E0u);
    EXPECT_EQ(U16(b16, top + 4), 0x001Fu);
    EXPECT_EQ(U16(b16, 66 + 4), 0x8410u); // grey 128: 16, 32, 16

    // 8 bits: an indexed picture keeps its own table and indices.
    QImage indexed(2, 1, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(10, 20, 30), qRgb(200, 100, 50)});
    indexed.setPixel(0, 0, 1);
    indexed.setPixel(1, 0, 0);
    const QByteArray b8 = EncodeBmp(indexed, 8);
    EXPECT_EQ(b8.mid(54, 8).toHex(), QByteArray("1e140a003264c800")); // blue, green, red, 0
    EXPECT_EQ(U32(b8, 54 + 8), 0u);                                   // unused entries stay 0
    EXPECT_EQ(b8.mid(54 + 1024).toHex(), QByteArray("01000000"));
}

TEST(BmpFile, RefusesBitCountsItCannotWrite)
{
    EXPECT_THROW(EncodeBmp(SixColours(), 4), std::invalid_argument);
    EXPECT_THROW(EncodeBmp(SixColours(), 48), std::invalid_argument);
}
