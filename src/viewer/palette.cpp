// Palette arithmetic for colour-index displays.
#include "viewer/palette.h"

namespace vorn {
namespace {

// Turns palette indices into colours: BuildLogicalPalette walks every index and has Component cut
// out and scale each bit field.
uint8_t Component(unsigned index, int bits, int shift)
{
    const unsigned mask = static_cast<uint8_t>((1u << bits) - 1u);
    // A field of width 0 would otherwise divide by zero below.
    if (mask == 0)
        return 0;
    // With 3 bits at shift 0, index 5 gives 5 * 255 / 7 = 182.
    return static_cast<uint8_t>(((index >> shift) & mask) * 255u / mask);
}

} // namespace

std::vector<PaletteEntry> BuildLogicalPalette(const PaletteFormat &format)
{
    std::vector<PaletteEntry> entries;
    if (format.colorBits <= 0 || format.colorBits > 8)
        return entries;
    const unsigned n = 1u << format.colorBits;
    entries.reserve(n);
    for (unsigned i = 0; i < n; ++i) {
        entries.push_back({Component(i, format.redBits, format.redShift),
                           Component(i, format.greenBits, format.greenShift),
                           Component(i, format.blueBits, format.blueShift), 0});
    }
    return entries;
}

} // namespace vorn
