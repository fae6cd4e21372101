// The PNG encoder against Qt's PNG reader (libpng) and zlib's inflate: every
// pixel back as written, chunks whose CRCs hold, files no bigger than
// zlib's fastest level makes of the same lines, and the refusals of bad
// input.
#include "platform/png_encoder.h"

#include <QImage>

#include <gtest/gtest.h>
#include <zlib.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using vorn::platform::EncodePng;

// A picture whose every pixel differs from its neighbours, in rows padded
// with bytes the encoder must skip.
std::vector<uint8_t> Pattern(int width, int height, std::size_t stride)
{
    std::vector<uint8_t> rgb(stride * height, 0xEE);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t *p = &rgb[y * stride + x * 3];
            p[0] = static_cast<uint8_t>(x * 7 + y);
            p[1] = static_cast<uint8_t>(y * 13 + x * 3);
            p[2] = static_cast<uint8_t>((x ^ y) * 5);
        }
    return rgb;
}

struct SizeCase {
    int width, height;
    std::size_t padding;
};

class PngRoundTrip : public testing::TestWithParam<SizeCase> {};

TEST_P(PngRoundTrip, ReadsBackEveryPixel)
{
    const SizeCase c = GetParam();
    const std::size_t stride = c.width * 3 + c.padding;
    const std::vector<uint8_t> rgb = Pattern(c.width, c.height, stride);
    const std::vector<uint8_t> png = EncodePng(c.width, c.height, rgb.data(), stride);

    QImage image;
    ASSERT_TRUE(image.loadFromData(png.data(), int(png.size()), "PNG"));
    ASSERT_EQ(image.width(), c.width);
    ASSERT_EQ(image.height(), c.height);
    EXPECT_FALSE(image.hasAlphaChannel());
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            const uint8_t *p = &rgb[y * stride + x * 3];
            ASSERT_EQ(image.pixel(x, y), qRgb(p[0], p[1], p[2])) << x << ", " << y;
        }
}

// 1 x 1; a row length that is no multiple of 4; 641 x 480, whose stream
// is many times zlib's 16 KiB output buffer; rows longer than that buffer.
INSTANTIATE_TEST_SUITE_P(Sizes, PngRoundTrip,
                         testing::Values(SizeCase{1, 1, 0}, SizeCase{5, 3, 1},
                                         SizeCase{641, 480, 3}, SizeCase{21845, 1, 0},
                                         SizeCase{21844, 3, 0}, SizeCase{6000, 2, 5}));

uint32_t Be32(const std::vector<uint8_t> &b, std::size_t at)
{
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// The scan lines as filter type 0 writes them: a zero before each row.
std::vector<uint8_t> Unfiltered(int width, int height, const std::vector<uint8_t> &rgb,
                                std::size_t stride)
{
    std::vector<uint8_t> raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), rgb.begin() + y * stride, rgb.begin() + y * stride + width * 3);
    }
    return raw;
}

// A picture as the viewer renders one: a plain background with a few
// flat-shaded shapes.
std::vector<uint8_t> Rendered(int width, int height)
{
    std::vector<uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t *p = &rgb[(y * width + x) * 3];
            const int dx = x - width / 2, dy = y - height / 2;
            const bool disk = dx * dx + dy * dy < height * height / 9;
            const bool bar = y > height * 3 / 4 && x > width / 8 && x < width * 7 / 8;
            p[0] = disk ? static_cast<uint8_t>(200 - (dx + dy) / 8) : bar ? 30 : 128;
            p[1] = disk ? 40 : bar ? 160 : 128;
            p[2] = disk ? 40 : bar ? 30 : 140;
        }
    return rgb;
}

// Every chunk's CRC holds, the chunks are IHDR, IDAT and IEND, and the IDAT
// stream inflates to exactly the scan lines.
TEST(PngEncoder, ChunksCarryTheirCrcAndTheStreamInflatesToTheLines)
{
    const int width = 97, height = 61;
    const std::size_t stride = width * 3 + 2;
    const std::vector<uint8_t> rgb = Pattern(width, height, stride);
    const std::vector<uint8_t> png = EncodePng(width, height, rgb.data(), stride);

    std::vector<std::string> types;
    std::vector<uint8_t> idat;
    for (std::size_t at = 8; at < png.size();) {
        ASSERT_LE(at + 12, png.size());
        const uint32_t length = Be32(png, at);
        ASSERT_LE(at + 12 + length, png.size());
        const uint8_t *type = &png[at + 4];
        types.emplace_back(type, type + 4);
        EXPECT_EQ(Be32(png, at + 8 + length), crc32(0, type, 4 + length)) << types.back();
        if (types.back() == "IDAT")
            idat.insert(idat.end(), type + 4, type + 4 + length);
        at += 12 + length;
    }
    EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));

    const std::vector<uint8_t> lines = Unfiltered(width, height, rgb, stride);
    std::vector<uint8_t> inflated(lines.size() + 1);
    uLongf size = inflated.size();
    ASSERT_EQ(uncompress(inflated.data(), &size, idat.data(), idat.size()), Z_OK);
    inflated.resize(size);
    EXPECT_EQ(inflated, lines);
}

// The file is compressed: for a rendered picture and a flat one of the
// viewer's size, no bigger than zlib's level 1 makes of the same lines
// plus the PNG's own 57 bytes of signature, chunk headers and CRCs.
TEST(PngEncoder, FilesAreNoBiggerThanZlibsFastestLevel)
{
    const int width = 648, height = 507;
    const std::vector<uint8_t> flat(static_cast<std::size_t>(width) * height * 3, 0x80);
    for (const std::vector<uint8_t> &rgb : {Rendered(width, height), flat}) {
        const std::vector<uint8_t> lines = Unfiltered(width, height, rgb, width * 3);
        uLongf fastest = compressBound(lines.size());
        std::vector<uint8_t> out(fastest);
        ASSERT_EQ(compress2(out.data(), &fastest, lines.data(), lines.size(), 1), Z_OK);
        const std::size_t png = EncodePng(width, height, rgb.data(), width * 3).size();
        EXPECT_LE(png, fastest + 57);
        EXPECT_LT(png, lines.size() / 10);
    }
}

TEST(PngEncoder, FileStartsWithSignatureAndHeader)
{
    const uint8_t pixel[3] = {1, 2, 3};
    const std::vector<uint8_t> png = EncodePng(1, 1, pixel, 3);
    const std::vector<uint8_t> start = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                        0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    ASSERT_GE(png.size(), start.size());
    EXPECT_TRUE(std::equal(start.begin(), start.end(), png.begin()));
    const std::vector<uint8_t> end = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    EXPECT_TRUE(std::equal(end.begin(), end.end(), png.end() - end.size()));
}

TEST(PngEncoder, RefusesPicturesOfNoSizeAndShortRows)
{
    const uint8_t pixels[12] = {};
    struct Bad {
        int width, height;
        std::size_t stride;
        const uint8_t *rgb;
    };
    for (const Bad &bad : {Bad{0, 1, 3, pixels}, Bad{1, 0, 3, pixels}, Bad{-1, 1, 3, pixels},
                           Bad{2, 1, 5, pixels}, Bad{1, 1, 3, nullptr}})
        EXPECT_THROW(EncodePng(bad.width, bad.height, bad.rgb, bad.stride), std::invalid_argument)
            << bad.width << " x " << bad.height << " stride " << bad.stride;
}

TEST(PngEncoder, RefusesPicturesBeyondChunkLength)
{
    const uint8_t pixel[3] = {};
    // Never read: the size is refused before any pixel is touched.
    EXPECT_THROW(EncodePng(40000, 40000, pixel, 120000), std::length_error);
}

} // namespace
