// The PNG encoder: signature, IHDR, one IDAT of a zlib stream made of
// stored (uncompressed) deflate blocks, and IEND, each chunk with its CRC.
#include "platform/png_encoder.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace vorn::platform {
namespace {

constexpr std::size_t MaxStoredBlock = 65535;
constexpr std::size_t MaxChunkLength = 0x7FFFFFFF;

void Put32(std::vector<uint8_t> &out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

uint32_t Crc32(const uint8_t *data, std::size_t size)
{
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// A chunk: length, type, data, and the CRC of type and data.
void PutChunk(std::vector<uint8_t> &out, const char (&type)[5], const std::vector<uint8_t> &data)
{
    Put32(out, static_cast<uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Put32(out, Crc32(out.data() + typeAt, out.size() - typeAt));
}

// The filtered scan lines (filter type 0 before each row) as a zlib stream
// of stored blocks, with the Adler-32 of the lines at its end.
std::vector<uint8_t> ZlibStored(int width, int height, const uint8_t *rgb, std::size_t stride)
{
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
    const std::size_t raw = (rowBytes + 1) * static_cast<std::size_t>(height);
    const std::size_t blocks = raw / MaxStoredBlock + 1;
    std::vector<uint8_t> z;
    z.reserve(2 + raw + blocks * 5 + 4);
    z.push_back(0x78); // deflate, 32K window
    z.push_back(0x01); // no preset dictionary; check bits make 0x7801 a multiple of 31

    uint32_t a = 1, b = 0;
    std::size_t left = raw;  // bytes of the stream still to write
    std::size_t inBlock = 0; // bytes still to write in the open block
    const auto openBlock = [&] {
        inBlock = std::min(left, MaxStoredBlock);
        z.push_back(left == inBlock ? 1 : 0); // BFINAL on the last, BTYPE 00
        z.push_back(static_cast<uint8_t>(inBlock));
        z.push_back(static_cast<uint8_t>(inBlock >> 8));
        z.push_back(static_cast<uint8_t>(~inBlock));
        z.push_back(static_cast<uint8_t>(~inBlock >> 8));
    };
    const auto put = [&](uint8_t byte) {
        if (inBlock == 0)
            openBlock();
        z.push_back(byte);
        --inBlock;
        --left;
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    };
    for (int y = 0; y < height; ++y) {
        put(0);
        const uint8_t *row = rgb + static_cast<std::size_t>(y) * stride;
        for (std::size_t i = 0; i < rowBytes; ++i)
            put(row[i]);
    }
    Put32(z, (b << 16) | a);
    return z;
}

} // namespace

std::vector<uint8_t> EncodePng(int width, int height, const uint8_t *rgb, std::size_t stride)
{
    if (width < 1 || height < 1 || rgb == nullptr || stride < static_cast<std::size_t>(width) * 3)
        throw std::invalid_argument("PNG picture of no size or with short rows");
    const uint64_t raw = (static_cast<uint64_t>(width) * 3 + 1) * static_cast<uint64_t>(height);
    if (raw + raw / MaxStoredBlock * 5 + 16 > MaxChunkLength)
        throw std::length_error("Picture too big for a PNG file");

    std::vector<uint8_t> header;
    Put32(header, static_cast<uint32_t>(width));
    Put32(header, static_cast<uint32_t>(height));
    header.push_back(8); // bits per sample
    header.push_back(2); // colour type: RGB
    header.push_back(0); // compression: deflate
    header.push_back(0); // filter method 0
    header.push_back(0); // no interlace

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", ZlibStored(width, height, rgb, stride));
    PutChunk(png, "IEND", {});
    return png;
}

} // namespace vorn::platform
