// The PNG encoder: signature, IHDR, one IDAT holding the zlib stream of the
// scan lines, and IEND, each chunk with its CRC.
//
// Every line goes with filter type 0 and deflate runs at level 4. The
// pictures saved here are rendered scenes: flat-shaded faces on a plain
// background, whose rows repeat byte for byte. Left unfiltered, those
// repeats stay matches for deflate, and the files came out smaller and were
// written faster than with the Sub, Up or Average filters. Level 4 is the
// highest level that still writes a viewer-sized picture faster than plain
// stored blocks did (level 6 takes two thirds as long again to make the
// demo's picture 18 per cent smaller); bench/png_bench measures them.
#include "platform/png_encoder.h"

#include <zlib.h>

#include <new>
#include <stdexcept>

namespace vorn::platform {
namespace {

constexpr uint64_t MaxChunkLength = 0x7FFFFFFF;
constexpr int Level = 4;

void Put32(std::vector<uint8_t> &out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

// Closes the chunk whose length field starts at lengthAt: its length, and
// the CRC of its type and data at the end.
void EndChunk(std::vector<uint8_t> &out, std::size_t lengthAt)
{
    const std::size_t typeAt = lengthAt + 4;
    const uint32_t length = static_cast<uint32_t>(out.size() - typeAt - 4);
    for (int i = 0; i < 4; ++i)
        out[lengthAt + i] = static_cast<uint8_t>(length >> (24 - 8 * i));
    uLong crc = crc32(0, Z_NULL, 0);
    crc = crc32(crc, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    Put32(out, static_cast<uint32_t>(crc));
}

// Opens a chunk of type; returns where its length field is.
std::size_t StartChunk(std::vector<uint8_t> &out, const char (&type)[5])
{
    const std::size_t lengthAt = out.size();
    Put32(out, 0);
    out.insert(out.end(), type, type + 4);
    return lengthAt;
}

// zlib's stream, ended however the encoding ends.
class Deflater {
  public:
    Deflater()
    {
        const int result = deflateInit(&m_stream, Level);
        if (result == Z_MEM_ERROR)
            throw std::bad_alloc();
        if (result != Z_OK)
            throw std::runtime_error("The PNG compressor cannot start");
    }
    ~Deflater() { deflateEnd(&m_stream); }
    Deflater(const Deflater &) = delete;
    Deflater &operator=(const Deflater &) = delete;

    z_stream &operator*() { return m_stream; }

  private:
    z_stream m_stream{};
};

// Gives zlib size bytes at data and appends all it has made of them to out;
// with Z_FINISH the stream's end too.
void Deflate(z_stream &z, const Bytef *data, std::size_t size, int flush, std::vector<uint8_t> &out)
{
    z.next_in = const_cast<Bytef *>(data);
    z.avail_in = static_cast<uInt>(size);
    Bytef buffer[16384];
    int result;
    do {
        z.next_out = buffer;
        z.avail_out = sizeof buffer;
        result = deflate(&z, flush);
        if (result == Z_STREAM_ERROR)
            throw std::runtime_error("The PNG compressor failed");
        out.insert(out.end(), buffer, buffer + (sizeof buffer - z.avail_out));
    } while (z.avail_out == 0);
    if (z.avail_in != 0 || (flush == Z_FINISH && result != Z_STREAM_END))
        throw std::runtime_error("The PNG compressor failed");
}

// Appends the filtered scan lines (filter type 0 before each row) to out as
// one zlib stream, fed row by row so that no filtered copy of the picture
// is made.
void AppendZlibStream(std::vector<uint8_t> &out, int width, int height, const uint8_t *rgb,
                      std::size_t stride)
{
    Deflater deflater;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
    const Bytef filter = 0;
    for (int y = 0; y < height; ++y) {
        Deflate(*deflater, &filter, 1, Z_NO_FLUSH, out);
        Deflate(*deflater, rgb + static_cast<std::size_t>(y) * stride, rowBytes,
                y == height - 1 ? Z_FINISH : Z_NO_FLUSH, out);
    }
}

} // namespace

std::vector<uint8_t> EncodePng(int width, int height, const uint8_t *rgb, std::size_t stride)
{
    if (width < 1 || height < 1 || rgb == nullptr || stride < static_cast<std::size_t>(width) * 3)
        throw std::invalid_argument("PNG picture of no size or with short rows");
    const uint64_t raw = (static_cast<uint64_t>(width) * 3 + 1) * static_cast<uint64_t>(height);
    // zlib's compressBound, worked in 64 bits: the most any level can make
    // of raw bytes, so the chunk's length is known to fit before the first
    // pixel is read.
    const uint64_t bound = raw + (raw >> 12) + (raw >> 14) + (raw >> 25) + 13;
    if (bound > MaxChunkLength)
        throw std::length_error("Picture too big for a PNG file");

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const std::size_t header = StartChunk(png, "IHDR");
    Put32(png, static_cast<uint32_t>(width));
    Put32(png, static_cast<uint32_t>(height));
    png.push_back(8); // bits per sample
    png.push_back(2); // colour type: RGB
    png.push_back(0); // compression: deflate
    png.push_back(0); // filter method 0
    png.push_back(0); // no interlace
    EndChunk(png, header);

    const std::size_t data = StartChunk(png, "IDAT");
    AppendZlibStream(png, width, height, rgb, stride);
    EndChunk(png, data);

    EndChunk(png, StartChunk(png, "IEND"));
    return png;
}

} // namespace vorn::platform
