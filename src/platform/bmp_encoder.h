// Device-independent bitmaps and the BMP file: the bytes Windows programs
// read, built from a QImage by our own code, so the layout (header fields,
// masks, colour table, bottom-up rows padded to 32 bits) is exactly ours.
#pragma once

#include <QByteArray>

class QImage;

namespace vorn::platform {

// Bytes of one row of bitCount bits per pixel, padded to a 32-bit boundary.
int DibRowSize(int bitCount, int width);

// The bit count a picture of a display of this colour depth is kept in:
// 8 (with a colour table) up to depth 8, then 16, 24 and 32.
int DibBitCountForDepth(int displayDepth);

// A device-independent bitmap: the 40-byte information header followed by
// the colour masks (16 bits) or the 256-entry colour table (8 bits), and
// the pixel rows, bottom-up, each DibRowSize bytes.
struct Dib {
    QByteArray info;
    QByteArray bits;
};

// bitCount is 8, 16, 24 or 32. An 8-bit picture takes the colour table of an
// indexed image as it is; any other image is reduced to 256 colours first.
// 16 bits are 5-6-5 with their masks; 32 bits leave the fourth byte zero.
// Throws std::invalid_argument for another bit count and std::length_error
// when the picture is too big for the format's 32-bit sizes.
Dib EncodeDib(const QImage &image, int bitCount);

// A whole BMP file: the 14-byte file header ("BM", file size, offset of the
// pixels) and the bitmap of EncodeDib.
QByteArray EncodeBmp(const QImage &image, int bitCount);

} // namespace vorn::platform
