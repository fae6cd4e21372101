// The BMP encoder: information header, masks or colour table, and rows
// bottom-up, all little-endian, written field by field.
#include "platform/bmp_encoder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace vorn::platform {
namespace {

// Turns a Picture into a bitmap header and pixel rows, and on request into a whole BMP file.
// EncodeBmp relies on EncodeDib, which checks the input, builds the header and fills the rows:
// 8-bit output copies indices, the other depths go pixel by pixel through RgbAt and PutPixel.
// Header fields are appended one after another, so the order of the Put calls is the file layout.
// No state is kept between calls.
constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;
constexpr uint32_t BI_RGB = 0;
constexpr uint32_t BI_BITFIELDS = 3;
constexpr int PaletteEntries = 256;

void Put16(Bytes &out, uint16_t value)
{
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void Put32(Bytes &out, uint32_t value)
{
    // Lowest byte first: 0x07E0 is stored as E0 07 00 00.
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>((value >> shift) & 0xFF));
}

Bytes InfoHeader(int width, int height, int bitCount, uint32_t compression, uint32_t imageSize,
                 uint32_t coloursUsed)
{
    Bytes header;
    header.reserve(InfoHeaderSize);
    Put32(header, InfoHeaderSize);
    Put32(header, static_cast<uint32_t>(width));
    Put32(header, static_cast<uint32_t>(height)); // positive: rows stored bottom-up
    Put16(header, 1);                             // planes
    Put16(header, static_cast<uint16_t>(bitCount));
    Put32(header, compression);
    Put32(header, imageSize);
    Put32(header, 0); // pixels per metre, horizontal
    Put32(header, 0); // and vertical
    Put32(header, coloursUsed);
    Put32(header, coloursUsed); // all of them important
    return header;
}

void PutColourTable(Bytes &out, const std::vector<uint32_t> &colours)
{
    // Writes all 256 entries, as the header declares; those beyond the picture's own table are
    // black.
    for (int i = 0; i < PaletteEntries; ++i) {
        const uint32_t c = i < int(colours.size()) ? colours[i] : 0;
        out.push_back(static_cast<uint8_t>(c));       // blue
        out.push_back(static_cast<uint8_t>(c >> 8));  // green
        out.push_back(static_cast<uint8_t>(c >> 16)); // red
        out.push_back(0);
    }
}

// The red, green and blue of pixel x of row y.
std::array<uint8_t, 3> RgbAt(const Picture &picture, int x, int y)
{
    // Widened before multiplying, so a large picture does not overflow int.
    const std::size_t at = std::size_t(y) * picture.width + x;
    if (picture.colours.empty()) {
        const uint8_t *p = picture.pixels.data() + at * 3;
        return {p[0], p[1], p[2]};
    }
    const uint8_t index = picture.pixels[at];
    // An index past the end of the table reads as black, matching the padding in PutColourTable.
    const uint32_t c = index < picture.colours.size() ? picture.colours[index] : 0;
    return {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)};
}

// Writes one pixel in the layout of bitCount.
void PutPixel(uint8_t *out, const std::array<uint8_t, 3> &rgb, int bitCount)
{
    const uint8_t r = rgb[0], g = rgb[1], b = rgb[2];
    switch (bitCount) {
    case 16: {
        // Keeps the top 5, 6 and 5 bits: red 255, green 128, blue 8 give 31, 32 and 1, packed as
        // 0xFC01.
        const uint16_t v = static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
        out[0] = static_cast<uint8_t>(v & 0xFF);
        out[1] = static_cast<uint8_t>(v >> 8);
        break;
    }
    case 32:
        out[3] = 0;
        // The first three bytes are the same as for 24 bits.
        [[fallthrough]];
    default:
        out[0] = b;
        out[1] = g;
        out[2] = r;
        break;
    }
}

} // namespace

int DibRowSize(int bitCount, int width)
{
    // Rounds up to whole 32-bit words: 3 pixels of 24 bits are 72 bits, so 3 words or 12 bytes.
    return (bitCount * width + 31) / 32 * 4;
}

int DibBitCountForDepth(int displayDepth)
{
    if (displayDepth <= 8)
        return 8;
    if (displayDepth <= 16)
        return 16;
    if (displayDepth <= 24)
        return 24;
    return 32;
}

Dib EncodeDib(const Picture &picture, int bitCount)
{
    if (bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
        throw std::invalid_argument("unsupported bitmap bit count");
    const int width = picture.width;
    const int height = picture.height;
    const bool indexed = !picture.colours.empty();
    // RgbAt and the row copy index pixels without bounds checks and depend on this test. Negative
    // sizes are refused before the conversion to size_t could wrap them.
    if (width < 0 || height < 0 || picture.colours.size() > PaletteEntries ||
        picture.pixels.size() != std::size_t(width) * height * (indexed ? 1 : 3))
        throw std::invalid_argument("the picture's pixels do not match its size");
    if (bitCount == 8 && !indexed)
        throw std::invalid_argument("an 8-bit bitmap needs a picture with a colour table");
    // The rounding of DibRowSize in 64 bits, so a huge width reaches the size check below instead
    // of overflowing.
    const int64_t rowSize = (static_cast<int64_t>(bitCount) * width + 31) / 32 * 4;
    const int64_t imageSize = rowSize * height;
    // Leaves room for the headers within the 32-bit file size.
    if (imageSize > std::numeric_limits<int32_t>::max() - 2048)
        throw std::length_error("the picture is too big for a bitmap");

    Dib dib;
    // Zero filling also sets the padding bytes, which the loops below never write.
    dib.bits.assign(static_cast<std::size_t>(imageSize), 0);
    // Flips the rows: with height 3, picture row 0 starts at 2 * rowSize and row 2 at 0.
    const auto row = [&](int y) { return dib.bits.data() + (height - 1 - y) * rowSize; };

    if (bitCount == 8) {
        dib.info = InfoHeader(width, height, bitCount, BI_RGB, static_cast<uint32_t>(imageSize),
                              PaletteEntries);
        PutColourTable(dib.info, picture.colours);
        for (int y = 0; y < height; ++y)
            std::copy_n(picture.pixels.data() + std::size_t(y) * width, width, row(y));
        return dib;
    }

    const uint32_t compression = bitCount == 16 ? BI_BITFIELDS : BI_RGB;
    dib.info =
        InfoHeader(width, height, bitCount, compression, static_cast<uint32_t>(imageSize), 0);
    if (bitCount == 16) {
        // Red, green and blue masks directly follow the header and must match the shifts in
        // PutPixel.
        Put32(dib.info, 0xF800);
        Put32(dib.info, 0x07E0);
        Put32(dib.info, 0x001F);
    }
    const int bytesPerPixel = bitCount / 8;
    for (int y = 0; y < height; ++y) {
        uint8_t *out = row(y);
        for (int x = 0; x < width; ++x)
            PutPixel(out + x * bytesPerPixel, RgbAt(picture, x, y), bitCount);
    }
    return dib;
}

Bytes EncodeBmp(const Picture &picture, int bitCount)
{
    const Dib dib = EncodeDib(picture, bitCount);
    // The info part varies with the depth: the offset is 54 for 24 and 32 bits, 66 with the three
    // masks and 1078 with the colour table.
    const auto pixelOffset = static_cast<uint32_t>(FileHeaderSize + dib.info.size());
    Bytes file;
    file.reserve(pixelOffset + dib.bits.size());
    file.push_back('B');
    file.push_back('M');
    Put32(file, pixelOffset + static_cast<uint32_t>(dib.bits.size()));
    Put32(file, 0); // two reserved words
    Put32(file, pixelOffset);
    file.insert(file.end(), dib.info.begin(), dib.info.end());
    file.insert(file.end(), dib.bits.begin(), dib.bits.end());
    return file;
}

} // namespace vorn::platform
