// Whether the buffers the last frame went into have the window's size: a
// check for a quirk of Mesa's software path, run once after each resize.
#pragma once

namespace vorn {

// Mesa's software path (on X11 and through Wine's OpenGL alike) reads the
// window's size again only at the first drawing after a swap: when GL ran
// between the last swap and a resize (an object recorded in
// GL_COMPILE_AND_EXECUTE, a host reading pixels back), the first frame after
// the resize is drawn into buffers of the old size, and only a swap makes
// the driver read the size again. width and height are the client area's in
// device pixels; the back buffer is probed, the read state kept. Never while
// a display list is open.
bool BuffersFit(int width, int height);

} // namespace vorn
