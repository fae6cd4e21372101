// The PNG encoder of Save, VornSaveFrame and the benchmarks' own yardstick:
// for each picture the file's size and the milliseconds per picture written
// in memory, beside zlib's compress2 at levels 1 and 6 over the same
// unfiltered scan lines (what a plain deflate of the picture costs) and
// Qt's own PNG writer, which writes the image/png that Copy offers.
//   png_bench [PICTURE_FILE] [ROUNDS]
// PICTURE_FILE is any picture Qt reads, for example the demo's picture from
// VORNVIEWER_HEADLESS=1 build/vornview --save demo.bmp; without it only the
// flat 648 x 507 picture is measured.
#include "median.h"
#include "platform/png_encoder.h"

#include <QBuffer>
#include <QImage>

#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Picture {
    std::string name;
    int width = 0, height = 0;
    std::vector<uint8_t> rgb; // rows of width * 3 bytes, no padding
};

Picture Flat(int width, int height)
{
    // The viewer's grey background, as a picture of an empty scene shows it.
    Picture p{"flat 648 x 507", width, height, {}};
    p.rgb.resize(static_cast<std::size_t>(width) * height * 3);
    for (std::size_t i = 0; i < p.rgb.size(); i += 3) {
        p.rgb[i] = 0x80;
        p.rgb[i + 1] = 0x80;
        p.rgb[i + 2] = 0x80;
    }
    return p;
}

bool Load(const char *file, Picture &p)
{
    QImage image;
    if (!image.load(QString::fromLocal8Bit(file)))
        return false;
    image = image.convertToFormat(QImage::Format_RGB888);
    p.name = file;
    p.width = image.width();
    p.height = image.height();
    const std::size_t row = static_cast<std::size_t>(p.width) * 3;
    p.rgb.resize(row * p.height);
    for (int y = 0; y < p.height; ++y)
        std::copy_n(image.constScanLine(y), row, p.rgb.begin() + y * row);
    return true;
}

// The scan lines as PNG's filter type 0 gives them to deflate.
std::vector<uint8_t> Unfiltered(const Picture &p)
{
    const std::size_t row = static_cast<std::size_t>(p.width) * 3;
    std::vector<uint8_t> raw;
    raw.reserve((row + 1) * p.height);
    for (int y = 0; y < p.height; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), p.rgb.begin() + y * row, p.rgb.begin() + (y + 1) * row);
    }
    return raw;
}

// Runs write `rounds` times; its bytes' size and the median and range of the
// milliseconds per run.
void Measure(const char *what, int rounds, const std::function<std::size_t()> &write)
{
    std::vector<double> ms;
    std::size_t size = 0;
    for (int i = 0; i < rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        size = write();
        const auto end = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::printf("  %-24s %9zu bytes  %7.3f ms (%s)\n", what, size, bench::Median(ms),
                bench::Range(ms).c_str());
}

std::size_t Compressed(const std::vector<uint8_t> &raw, int level)
{
    uLongf size = compressBound(raw.size());
    std::vector<uint8_t> out(size);
    if (compress2(out.data(), &size, raw.data(), raw.size(), level) != Z_OK)
        std::abort();
    return size;
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<Picture> pictures;
    if (argc > 1) {
        Picture loaded;
        if (!Load(argv[1], loaded)) {
            std::fprintf(stderr, "png_bench: cannot read %s\n", argv[1]);
            return 1;
        }
        pictures.push_back(std::move(loaded));
    }
    pictures.push_back(Flat(648, 507));
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 101;

    for (const Picture &p : pictures) {
        std::printf("%s (%d x %d), %d rounds, median (range)\n", p.name.c_str(), p.width, p.height,
                    rounds);
        Measure("EncodePng", rounds, [&] {
            return vorn::platform::EncodePng(p.width, p.height, p.rgb.data(),
                                             static_cast<std::size_t>(p.width) * 3)
                .size();
        });
        const std::vector<uint8_t> raw = Unfiltered(p);
        Measure("zlib level 1, filter 0", rounds, [&] { return Compressed(raw, 1); });
        Measure("zlib level 6, filter 0", rounds, [&] { return Compressed(raw, 6); });
        const QImage image(p.rgb.data(), p.width, p.height, p.width * 3, QImage::Format_RGB888);
        Measure("Qt's PNG writer (Copy)", rounds, [&] {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            return static_cast<std::size_t>(buffer.size());
        });
    }
    return 0;
}
