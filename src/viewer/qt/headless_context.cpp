// The headless context: EGL on Mesa's surfaceless platform, a pbuffer, and
// the desktop OpenGL API, so the frame, the capture and VornSaveFrame run
// unchanged on a machine without an X server.
#include "viewer/qt/headless_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>
#include <initializer_list>

namespace vorn {
namespace {

// Sets up OpenGL rendering without a display server. Create finds Mesa's surfaceless display, then
// tries depth sizes until a config yields both a pbuffer and a context, and hands out the object
// already current. The object owns that surface and context and destroys them with itself.
EGLDisplay SurfacelessDisplay()
{
    // Without a display this asks for the client extensions; an EGL that has none to report
    // returns null.
    const char *extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (extensions == nullptr ||
        std::strstr(extensions, "EGL_MESA_platform_surfaceless") == nullptr)
        return EGL_NO_DISPLAY;
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay == nullptr)
        return EGL_NO_DISPLAY;
    return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

} // namespace

std::unique_ptr<HeadlessContext> HeadlessContext::Create(int width, int height)
{
    EGLDisplay display = SurfacelessDisplay();
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr))
        return nullptr;
    std::unique_ptr<HeadlessContext> made(new HeadlessContext);
    made->m_display = display;
    // The bound API is per thread and starts as OpenGL ES, so desktop GL must be chosen before the
    // context is created.
    if (!eglBindAPI(EGL_OPENGL_API))
        return nullptr;

    // EGL_DEPTH_SIZE is a minimum, so the deepest is tried first and each failure falls back to a
    // smaller one.
    for (EGLint depthBits : {32, 24, 16}) {
        const EGLint attributes[] = {EGL_SURFACE_TYPE,
                                     EGL_PBUFFER_BIT,
                                     EGL_RENDERABLE_TYPE,
                                     EGL_OPENGL_BIT,
                                     EGL_RED_SIZE,
                                     8,
                                     EGL_GREEN_SIZE,
                                     8,
                                     EGL_BLUE_SIZE,
                                     8,
                                     EGL_DEPTH_SIZE,
                                     depthBits,
                                     EGL_NONE};
        EGLConfig config = nullptr;
        EGLint found = 0;
        // A search without a match still succeeds, with found at 0.
        if (!eglChooseConfig(display, attributes, &config, 1, &found) || found == 0)
            continue;
        const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
        EGLSurface surface = eglCreatePbufferSurface(display, config, size);
        if (surface == EGL_NO_SURFACE)
            continue;
        // No version or profile asked for: the compatibility profile, with
        // display lists and the fixed-function pipeline.
        EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, nullptr);
        if (context == EGL_NO_CONTEXT) {
            // The surface is not yet in made, so its destructor would not free it.
            eglDestroySurface(display, surface);
            continue;
        }
        made->m_surface = surface;
        made->m_context = context;
        // Needs both members set above; on failure made goes out of scope and destroys them.
        return made->makeCurrent() ? std::move(made) : nullptr;
    }
    return nullptr;
}

HeadlessContext::~HeadlessContext()
{
    if (m_display == nullptr)
        return;
    // EGL puts off destroying a context or surface that is still current, so it is released first.
    if (isCurrent())
        doneCurrent();
    if (m_context != nullptr)
        eglDestroyContext(m_display, m_context);
    if (m_surface != nullptr)
        eglDestroySurface(m_display, m_surface);
}

bool HeadlessContext::makeCurrent()
{
    return eglMakeCurrent(m_display, m_surface, m_surface, m_context) == EGL_TRUE;
}

bool HeadlessContext::isCurrent() const
{
    // With nothing current EGL returns a null context, which would equal an unset m_context
    // without the first test.
    return m_context != nullptr && eglGetCurrentContext() == m_context;
}

void HeadlessContext::doneCurrent()
{
    eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

} // namespace vorn
