// The last frame's read-back and the picture file of the Windows frame benchmark.
// System DLLs: opengl32.
#include "win32/frame_pixels.h"

#include <GL/gl.h>

#include <cstdio>

namespace bench {

// Turns the current context's back buffer into one number per pixel and passes such lists on
// through a raw binary file. The file has no header, so writer and reader must agree on the size
// of unsigned long, and the width and height are not kept. TakePixels deletes the file after
// reading it.
std::vector<unsigned long> FramePixels(int width, int height)
{
    if (width <= 0 || height <= 0)
        return {};
    std::vector<unsigned char> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    GLint readBuffer = GL_BACK;
    glGetIntegerv(GL_READ_BUFFER, &readBuffer);
    glReadBuffer(GL_BACK);
    // Rows of four bytes are packed whatever the pack alignment.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glReadBuffer(static_cast<GLenum>(readBuffer));
    std::vector<unsigned long> pixels;
    pixels.reserve(rgba.size() / 4);
    // OpenGL delivers the bottom row first, so the rows are taken from the end: with a height of
    // 3, in the order 2, 1, 0. Alpha is dropped.
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x) {
            const unsigned char *p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            pixels.push_back(static_cast<unsigned long>(p[0]) << 16 |
                             static_cast<unsigned long>(p[1]) << 8 | p[2]);
        }
    return pixels;
}

bool WritePixels(const std::string &path, const std::vector<unsigned long> &pixels)
{
    FILE *file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    const bool written = pixels.empty() || std::fwrite(pixels.data(), sizeof(unsigned long),
                                                       pixels.size(), file) == pixels.size();
    // fclose stands first so that the file is closed even after a short write, and a failure while
    // closing counts too.
    return std::fclose(file) == 0 && written;
}

std::vector<unsigned long> TakePixels(const std::string &path)
{
    std::vector<unsigned long> pixels;
    FILE *file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return pixels;
    unsigned long pixel = 0;
    while (std::fread(&pixel, sizeof pixel, 1, file) == 1)
        pixels.push_back(pixel);
    std::fclose(file);
    std::remove(path.c_str());
    return pixels;
}

} // namespace bench
