// Between Qt's images and the toolkit-free pictures the BMP encoder takes.
#include "platform/qt/picture_image.h"

#include <QImage>

#include <algorithm>

namespace vorn::platform {

Picture PictureOfImage(const QImage &image)
{
    const bool indexed = image.format() == QImage::Format_Indexed8;
    const QImage source = indexed ? image : image.convertToFormat(QImage::Format_RGB888);
    Picture picture;
    picture.width = source.width();
    picture.height = source.height();
    const int rowBytes = picture.width * (indexed ? 1 : 3);
    picture.pixels.resize(std::size_t(rowBytes) * picture.height);
    // Scan lines can end in padding, while the picture's rows are packed: of a 5-pixel RGB row
    // padded to 16 bytes only 15 are copied, so rows must be copied one by one.
    for (int y = 0; y < picture.height; ++y)
        std::copy_n(source.constScanLine(y), rowBytes,
                    picture.pixels.begin() + std::size_t(y) * rowBytes);
    if (indexed) {
        // The mask drops the alpha byte of a QRgb: 0xFF102030 is stored as 0x102030.
        for (const QRgb c : source.colorTable())
            picture.colours.push_back(c & 0xFFFFFF);
    }
    return picture;
}

} // namespace vorn::platform
