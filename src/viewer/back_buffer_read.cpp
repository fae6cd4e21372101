// The pixel-store and read-buffer state of a read-back, kept and restored.
#include "viewer/back_buffer_read.h"

#include <GL/gl.h>

namespace vorn {

BackBufferRead::BackBufferRead(int alignment)
{
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, alignment);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    GLint readBuffer = GL_BACK;
    glGetIntegerv(GL_READ_BUFFER, &readBuffer);
    m_readBuffer = readBuffer;
    glReadBuffer(GL_BACK);
}

BackBufferRead::~BackBufferRead()
{
    glReadBuffer(static_cast<GLenum>(m_readBuffer));
    glPopClientAttrib();
}

} // namespace vorn
