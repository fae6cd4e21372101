// The PNG file a Save writes when the user picks PNG: lossless, 8-bit RGB,
// deflated by zlib (the system's on Linux, a static copy inside the DLL on
// Windows), so both builds write the same bytes for the same picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vorn::platform {

// A whole PNG file of width x height pixels. rgb points at the top row; each
// row holds width pixels of red, green and blue bytes and starts stride
// bytes after the one above. Throws std::invalid_argument for a size below
// 1 x 1 or a stride shorter than a row, std::length_error when the
// picture could be too big for PNG's 31-bit chunk lengths, and
// std::bad_alloc when zlib finds no memory.
std::vector<uint8_t> EncodePng(int width, int height, const uint8_t *rgb, std::size_t stride);

} // namespace vorn::platform
