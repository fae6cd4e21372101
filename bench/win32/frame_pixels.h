// The picture of a WGL window's last frame, read back from its context, and
// passed between the frame benchmark's two processes in a file.
#pragma once

#include <string>
#include <vector>

namespace bench {

// The current context's last frame, width x height from the lower left, as
// 0xRRGGBB top row first; the read buffer is left as it was. It reads the
// back buffer after the swap: Mesa's software swap copies the back buffer
// out and leaves it as it was, while its front buffer reads back black
// under Wine.
std::vector<unsigned long> FramePixels(int width, int height);
bool WritePixels(const std::string &path, const std::vector<unsigned long> &pixels);
// What WritePixels wrote, and the file removed; empty when unreadable.
std::vector<unsigned long> TakePixels(const std::string &path);

} // namespace bench
