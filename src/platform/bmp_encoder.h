// Device-independent bitmaps and the BMP file: the bytes Windows programs
// read, built by our own code from a picture in memory, so the layout (header
// fields, masks, colour table, bottom-up rows padded to 32 bits) is exactly
// ours on every platform.
#pragma once

#include <cstdint>
#include <vector>

namespace vorn::platform {

using Bytes = std::vector<uint8_t>;

// A picture in memory, top row first, rows without padding. Without a colour
// table each pixel is three bytes, red, green, blue; with one (at most 256
// entries, 0x00RRGGBB) each pixel is one byte, an index into it.
struct Picture {
    int width = 0;
    int height = 0;
    Bytes pixels;
    std::vector<uint32_t> colours;
};

// Bytes of one row of bitCount bits per pixel, padded to a 32-bit boundary.
int DibRowSize(int bitCount, int width);

// The bit count a picture of a display of this colour depth is kept in:
// 8 (with a colour table) up to depth 8, then 16, 24 and 32.
int DibBitCountForDepth(int displayDepth);

// A device-independent bitmap: the 40-byte information header followed by
// the colour masks (16 bits) or the 256-entry colour table (8 bits), and
// the pixel rows, bottom-up, each DibRowSize bytes.
struct Dib {
    Bytes info;
    Bytes bits;
};

// bitCount is 8, 16, 24 or 32. 8 bits need a picture with a colour table and
// keep its table and indices; the others take the colours of any picture.
// 16 bits are 5-6-5 with their masks; 32 bits leave the fourth byte zero.
// Throws std::invalid_argument for another bit count, for 8 bits of a picture
// without a colour table, or for pixels that do not fit the size, and
// std::length_error when the picture is too big for the format's 32-bit sizes.
Dib EncodeDib(const Picture &picture, int bitCount);

// A whole BMP file: the 14-byte file header ("BM", file size, offset of the
// pixels) and the bitmap of EncodeDib.
Bytes EncodeBmp(const Picture &picture, int bitCount);

} // namespace vorn::platform
