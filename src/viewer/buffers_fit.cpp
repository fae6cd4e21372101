// The back buffer probed at its corners: a pixel read outside the buffers
// leaves its destination as it was.
#include "viewer/buffers_fit.h"

#include "viewer/back_buffer_read.h"

#include <GL/gl.h>

namespace vorn {

bool BuffersFit(int width, int height)
{
    const BackBufferRead read(1);
    const auto inside = [](int x, int y) {
        GLubyte pixel[4] = {1, 2, 3, 4};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        return pixel[0] != 1 || pixel[1] != 2 || pixel[2] != 3 || pixel[3] != 4;
    };
    return inside(width - 1, height - 1) && !inside(width, 0) && !inside(0, height);
}

} // namespace vorn
