// The PNG encoder against Qt's PNG reader: every pixel back as written,
// across one stored block and several, and the refusals of bad input.
#include "platform/png_encoder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <stdexcept>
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

// 1 x 1; a row length that is no multiple of 4; 641 x 480 passes 65535
// bytes many times, so the stream holds many stored blocks; 21845 x 1 is
// one byte more than a block holds, so a second block carries one byte.
INSTANTIATE_TEST_SUITE_P(Sizes, PngRoundTrip,
                         testing::Values(SizeCase{1, 1, 0}, SizeCase{5, 3, 1},
                                         SizeCase{641, 480, 3}, SizeCase{21845, 1, 0},
                                         SizeCase{21844, 3, 0}));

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
