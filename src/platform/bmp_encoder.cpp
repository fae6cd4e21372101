// The BMP encoder: information header, masks or colour table, and rows
// bottom-up, all little-endian, written field by field.
#include "platform/bmp_encoder.h"

#include <QImage>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace vorn::platform {
namespace {

constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;
constexpr uint32_t BI_RGB = 0;
constexpr uint32_t BI_BITFIELDS = 3;
constexpr int PaletteEntries = 256;

void Put16(QByteArray &out, uint16_t value)
{
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>(value >> 8));
}

void Put32(QByteArray &out, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(static_cast<char>((value >> shift) & 0xFF));
}

QByteArray InfoHeader(int width, int height, int bitCount, uint32_t compression, uint32_t imageSize,
                      uint32_t coloursUsed)
{
    QByteArray header;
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

QByteArray ColourTable(const QImage &indexed)
{
    QByteArray table;
    table.reserve(PaletteEntries * 4);
    const QVector<QRgb> colours = indexed.colorTable();
    for (int i = 0; i < PaletteEntries; ++i) {
        const QRgb c = i < colours.size() ? colours[i] : 0;
        table.append(static_cast<char>(qBlue(c)));
        table.append(static_cast<char>(qGreen(c)));
        table.append(static_cast<char>(qRed(c)));
        table.append('\0');
    }
    return table;
}

// Writes one pixel of an RGB888 source row in the layout of bitCount.
void PutPixel(char *out, const uchar *rgb, int bitCount)
{
    const uchar r = rgb[0], g = rgb[1], b = rgb[2];
    switch (bitCount) {
    case 16: {
        const uint16_t v = static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
        out[0] = static_cast<char>(v & 0xFF);
        out[1] = static_cast<char>(v >> 8);
        break;
    }
    case 32:
        out[3] = '\0';
        [[fallthrough]];
    default:
        out[0] = static_cast<char>(b);
        out[1] = static_cast<char>(g);
        out[2] = static_cast<char>(r);
        break;
    }
}

} // namespace

int DibRowSize(int bitCount, int width)
{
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

Dib EncodeDib(const QImage &image, int bitCount)
{
    if (bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
        throw std::invalid_argument("unsupported bitmap bit count");
    const int width = image.width();
    const int height = image.height();
    const int64_t rowSize = (static_cast<int64_t>(bitCount) * width + 31) / 32 * 4;
    const int64_t imageSize = rowSize * height;
    // Leaves room for the headers within the 32-bit file size.
    if (imageSize > std::numeric_limits<int32_t>::max() - 2048)
        throw std::length_error("the picture is too big for a bitmap");

    Dib dib;
    dib.bits = QByteArray(static_cast<qsizetype>(imageSize), '\0');
    const auto row = [&](int y) { return dib.bits.data() + (height - 1 - y) * rowSize; };

    if (bitCount == 8) {
        const QImage indexed = image.format() == QImage::Format_Indexed8
                                   ? image
                                   : image.convertToFormat(QImage::Format_Indexed8);
        dib.info = InfoHeader(width, height, bitCount, BI_RGB, static_cast<uint32_t>(imageSize),
                              PaletteEntries);
        dib.info += ColourTable(indexed);
        for (int y = 0; y < height; ++y)
            std::copy_n(indexed.constScanLine(y), width, row(y));
        return dib;
    }

    const uint32_t compression = bitCount == 16 ? BI_BITFIELDS : BI_RGB;
    dib.info =
        InfoHeader(width, height, bitCount, compression, static_cast<uint32_t>(imageSize), 0);
    if (bitCount == 16) {
        Put32(dib.info, 0xF800);
        Put32(dib.info, 0x07E0);
        Put32(dib.info, 0x001F);
    }
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const int bytesPerPixel = bitCount / 8;
    for (int y = 0; y < height; ++y) {
        const uchar *in = rgb.constScanLine(y);
        char *out = row(y);
        for (int x = 0; x < width; ++x)
            PutPixel(out + x * bytesPerPixel, in + x * 3, bitCount);
    }
    return dib;
}

QByteArray EncodeBmp(const QImage &image, int bitCount)
{
    const Dib dib = EncodeDib(image, bitCount);
    const auto pixelOffset = static_cast<uint32_t>(FileHeaderSize + dib.info.size());
    QByteArray file;
    file.reserve(pixelOffset + dib.bits.size());
    file.append("BM", 2);
    Put32(file, pixelOffset + static_cast<uint32_t>(dib.bits.size()));
    Put32(file, 0); // two reserved words
    Put32(file, pixelOffset);
    file += dib.info;
    file += dib.bits;
    return file;
}

} // namespace vorn::platform
