// The logical palette of a colour-index pixel format: each index split into
// its red, green and blue bit fields and scaled to 0..255. Pure arithmetic.
#pragma once

#include <cstdint>
#include <vector>

namespace vorn {

struct PaletteFormat {
    int colorBits;
    int redBits, redShift;
    int greenBits, greenShift;
    int blueBits, blueShift;
};

struct PaletteEntry {
    uint8_t peRed, peGreen, peBlue, peFlags;
};

// 2^colorBits entries; entry i has red ((i >> redShift) & redMask) * 255 /
// redMask, truncated, and likewise green and blue. A field of width 0 gives
// 0 for that component. Formats deeper than 8 bits have no palette.
std::vector<PaletteEntry> BuildLogicalPalette(const PaletteFormat &format);

} // namespace vorn
