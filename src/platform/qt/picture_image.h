// Between Qt's images and the toolkit-free pictures the BMP encoder takes.
#pragma once

#include "platform/bmp_encoder.h"

class QImage;

namespace vorn::platform {

// An indexed image keeps its colour table and indices; any other image
// becomes red, green, blue bytes.
Picture PictureOfImage(const QImage &image);

} // namespace vorn::platform
