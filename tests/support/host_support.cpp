// Error draining and pixel readback for host-side tests,
// the same on both builds; the windows are found and driven by the
// platform's own file (host_windows_x11.cpp, win32/host_windows.cpp).
#include "host_support.h"
#include "identity_matrices.h"

#include <GL/gl.h>

#include <cstdlib>

namespace hosttest {

std::vector<Error> TakeErrors()
{
    std::vector<Error> errors;
    const char *description = nullptr;
    while (int code = VornGetError(&description))
        errors.push_back({code, description});
    return errors;
}

Rgb PixelAt(int x, int y)
{
    unsigned char rgba[4] = {0, 0, 0, 0};
    // Mesa's software path keeps the back buffer across the swap (the swap
    // copies it to the window), so it holds the frame last shown; its front
    // buffer cannot be read back.
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, DrawableSize().height - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return {rgba[0], rgba[1], rgba[2]};
}

bool Near(const Rgb &a, const Rgb &b, int tolerance)
{
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > tolerance)
            return false;
    return true;
}

// GL commands that fill the viewport with (r, g, b), unlit, whatever the
// camera; they go into the open object, or execute at once if none is.
void FillViewport(int r, int g, int b)
{
    const gltest::IdentityMatrices identity;
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST); // later objects paint over earlier ones
    glColor3ub(static_cast<GLubyte>(r), static_cast<GLubyte>(g), static_cast<GLubyte>(b));
    glRectd(-1, -1, 1, 1);
}

bool FrameWaiter::ShowFrame()
{
    m_flip = !m_flip;
    const uint32_t grey = m_flip ? 40 : 60;
    SetBackground(grey, grey, grey);
    // 40 x 0.004 and 60 x 0.004 read back as 41 and 61.
    Background = m_flip ? Rgb{41, 41, 41} : Rgb{61, 61, 61};
    RefreshView();
    return PumpUntil([&] { return Near(PixelAt(1, 1), Background); });
}

void OpenViewerAndWait()
{
    OpenGLViewport(0);
    // The default background, 127 x 0.004 = 0.508, reads back as 130.
    PumpUntil([] { return Near(PixelAt(5, 5), {130, 130, 130}); });
}

void CloseViewerQuietly()
{
    CloseGLViewPort();
    TakeErrors();
    PumpFor(20);
}

} // namespace hosttest
