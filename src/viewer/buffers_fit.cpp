// The back buffer probed at its corners: a pixel read outside the buffers
// leaves its destination as it was.
#include "viewer/buffers_fit.h"

#include <GL/gl.h>

namespace vorn {

bool BuffersFit(int width, int height)
{
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    GLint readBuffer = GL_BACK;
    glGetIntegerv(GL_READ_BUFFER, &readBuffer);
    glReadBuffer(GL_BACK);
    const auto inside = [](int x, int y) {
        GLubyte pixel[4] = {1, 2, 3, 4};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        return pixel[0] != 1 || pixel[1] != 2 || pixel[2] != 3 || pixel[3] != 4;
    };
    const bool fits = inside(width - 1, height - 1) && !inside(width, 0) && !inside(0, height);
    glReadBuffer(static_cast<GLenum>(readBuffer));
    glPopClientAttrib();
    return fits;
}

} // namespace vorn
