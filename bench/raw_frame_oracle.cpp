// The raw oracle of host_frame_bench: a plain Xlib + GLX program that draws
// the viewer's frame in a window of its own, as a minimal program doing the
// same job would: drain the pending X events, draw, swap, again. Its
// commands are raw_oracle.h's; "window" finds the viewer's window by its
// title and opens its own at the same place with the same client size, and
// "capture RED" reads both windows as the X server shows them.
#include "raw_oracle.h"
#include "settled_allocator.h"

#include <GL/gl.h>
#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Draws the benchmark's frame in a bare GLX window laid over another program's window, and reads
// both back for comparison. OpenWindow sets everything up in a fixed order: connect, find the
// other window by title, take its position and size, choose a framebuffer configuration, create
// and map the window, then make a context current. The later calls work on the display, window ids
// and size it stores, so they need it to have succeeded first. Serve, entered from main, drives
// the calls one after another.
const char ViewerTitle[] = "VORN OpenGL Viewer";

// The match is exact: the property must hold 8-bit data of the title's length, 18 bytes, with the
// same content, so a longer title that merely begins with it is refused.
bool HasTitle(Display *display, Window w)
{
    for (const char *property : {"_NET_WM_NAME", "WM_NAME"}) {
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char *data = nullptr;
        const Atom atom = XInternAtom(display, property, False);
        // The length argument counts 32-bit units, so 64 reads at most 256 bytes. A property that
        // is not set still returns Success, with format 0 and no items, and is turned down by the
        // comparison below.
        if (XGetWindowProperty(display, w, atom, 0, 64, False, AnyPropertyType, &type, &format,
                               &count, &after, &data) != Success)
            continue;
        const bool same = data != nullptr && format == 8 && count == std::strlen(ViewerTitle) &&
                          std::memcmp(data, ViewerTitle, count) == 0;
        if (data != nullptr)
            XFree(data);
        if (same)
            return true;
    }
    return false;
}

// The viewer's window among the top-level windows and, under a window
// manager, their children (the frames' clients).
Window FindViewer(Display *display, Window parent, int depth)
{
    Window root, up, *children = nullptr;
    unsigned int count = 0;
    // 0 can stand for "not found" because no X window has that id.
    if (!XQueryTree(display, parent, &root, &up, &children, &count))
        return 0;
    Window found = 0;
    // Depth first, ending at the first match. Called with the root and depth 1, this tests each
    // top-level window and, where the title differs, that window's children; at depth 0 it goes no
    // further down.
    for (unsigned int i = 0; i < count && found == 0; ++i) {
        if (HasTitle(display, children[i]))
            found = children[i];
        else if (depth > 0)
            found = FindViewer(display, children[i], depth - 1);
    }
    if (children != nullptr)
        XFree(children);
    return found;
}

GLXFBConfig ChooseConfig(Display *display, const int bits[6])
{
    const int attributes[] = {GLX_X_RENDERABLE,
                              True,
                              GLX_DRAWABLE_TYPE,
                              GLX_WINDOW_BIT,
                              GLX_RENDER_TYPE,
                              GLX_RGBA_BIT,
                              GLX_DOUBLEBUFFER,
                              True,
                              GLX_RED_SIZE,
                              bits[0],
                              GLX_GREEN_SIZE,
                              bits[1],
                              GLX_BLUE_SIZE,
                              bits[2],
                              GLX_ALPHA_SIZE,
                              bits[3],
                              GLX_DEPTH_SIZE,
                              bits[4],
                              GLX_STENCIL_SIZE,
                              bits[5],
                              None};
    int count = 0;
    GLXFBConfig *configs = glXChooseFBConfig(display, DefaultScreen(display), attributes, &count);
    if (configs == nullptr)
        return nullptr;
    // The sizes asked for are minimums; prefer the one that has exactly the
    // viewer's buffers, so both clear and swap the same amount of memory.
    GLXFBConfig chosen = configs[0];
    // Must keep the order of bits, since the loop below compares names[k] with bits[k].
    const int names[6] = {GLX_RED_SIZE,   GLX_GREEN_SIZE, GLX_BLUE_SIZE,
                          GLX_ALPHA_SIZE, GLX_DEPTH_SIZE, GLX_STENCIL_SIZE};
    for (int i = 0; i < count; ++i) {
        bool exact = true;
        for (int k = 0; k < 6 && exact; ++k) {
            int value = 0;
            glXGetFBConfigAttrib(display, configs[i], names[k], &value);
            exact = value == bits[k];
        }
        // If no configuration matches exactly, configs[0] stays chosen, the first in GLX's own
        // sorting. Asked for 16 depth bits, for example, GLX may also list configurations with 24,
        // which meet the request but fail this test.
        if (exact) {
            chosen = configs[i];
            break;
        }
    }
    // Only the array is freed; the chosen configuration is a handle that stays usable.
    XFree(configs);
    return chosen;
}

// The window's pixels as the X server shows them, top row first, 0xRRGGBB.
std::vector<unsigned long> WindowPixels(Display *display, Window w, int width, int height)
{
    std::vector<unsigned long> pixels;
    XImage *image = XGetImage(display, w, 0, 0, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr)
        return pixels;
    pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    // The pixel at (x, y) lands at index y * width + x. The mask keeps the low 24 bits, so the top
    // byte of a 32-bit pixel cannot count as a difference.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
    XDestroyImage(image);
    return pixels;
}

class GlxOracle : public bench::RawOracle {
  public:
    ~GlxOracle() override
    {
        // The context is released before it is destroyed, and both steps need the connection, so
        // XCloseDisplay comes last.
        if (m_context != nullptr) {
            glXMakeCurrent(m_display, None, nullptr);
            glXDestroyContext(m_display, m_context);
        }
        if (m_display != nullptr)
            XCloseDisplay(m_display);
    }

    std::string OpenWindow(const int bits[6], std::istringstream &) override
    {
        m_display = XOpenDisplay(nullptr);
        if (m_display == nullptr)
            return "error no display";
        const Window root = DefaultRootWindow(m_display);
        m_viewer = FindViewer(m_display, root, 1);
        if (m_viewer == 0)
            return "error no window titled " + std::string(ViewerTitle);
        XWindowAttributes va;
        XGetWindowAttributes(m_display, m_viewer, &va);
        int x = 0, y = 0;
        Window child;
        // Under a window manager the viewer's window may sit inside a frame, and its attributes
        // then give a position relative to that frame. Translating its corner (0, 0) yields root
        // coordinates, which the new window needs as a child of the root.
        XTranslateCoordinates(m_display, m_viewer, root, 0, 0, &x, &y, &child);
        m_width = va.width;
        m_height = va.height;

        const GLXFBConfig config = ChooseConfig(m_display, bits);
        if (config == nullptr)
            return "error no GLX configuration";
        XVisualInfo *visual = glXGetVisualFromFBConfig(m_display, config);
        if (visual == nullptr)
            return "error no visual";
        XSetWindowAttributes wa{};
        // The colormap has to belong to the chosen visual; the one inherited from the root would
        // not fit a different visual.
        wa.colormap = XCreateColormap(m_display, root, visual->visual, AllocNone);
        // StructureNotifyMask brings the MapNotify that the loop below waits for; without it that
        // loop would not end.
        wa.event_mask = ExposureMask | StructureNotifyMask;
        wa.background_pixmap = None;
        m_window = XCreateWindow(m_display, root, x, y, static_cast<unsigned>(m_width),
                                 static_cast<unsigned>(m_height), 0, visual->depth, InputOutput,
                                 visual->visual, CWColormap | CWEventMask | CWBackPixmap, &wa);
        XFree(visual);
        XStoreName(m_display, m_window, "raw GLX oracle");
        XMapWindow(m_display, m_window);
        // Waits until the window is really mapped before any drawing. Events that arrive earlier
        // are dropped.
        for (XEvent event;;) {
            XNextEvent(m_display, &event);
            if (event.type == MapNotify && event.xmap.window == m_window)
                break;
        }
        Raise(false);

        m_context = glXCreateNewContext(m_display, config, GLX_RGBA_TYPE, nullptr, True);
        if (m_context == nullptr || !glXMakeCurrent(m_display, m_window, m_context))
            return "error no GLX context";
        return "ok " + std::to_string(m_width) + " " + std::to_string(m_height);
    }

    bool HasContext() const override { return m_context != nullptr; }

    void Raise(bool top) override
    {
        if (top)
            XRaiseWindow(m_display, m_window);
        else
            XLowerWindow(m_display, m_window);
        // Xlib queues requests. XSync sends them and waits until the server has handled them, so
        // Frames does not start its clocks with the restacking still pending.
        XSync(m_display, False);
    }

    void DrainEvents() override
    {
        // XPending does not block, and XNextEvent is called only when an event is there, so an
        // idle queue costs no waiting. The events are discarded, so m_width and m_height keep the
        // values from OpenWindow.
        while (XPending(m_display) > 0) {
            XEvent event;
            XNextEvent(m_display, &event);
        }
    }

    void Swap() override { glXSwapBuffers(m_display, m_window); }

    std::vector<unsigned long> ViewerPixels(std::istringstream &) override
    {
        XSync(m_display, False);
        return WindowPixels(m_display, m_viewer, m_width, m_height);
    }

    std::vector<unsigned long> OwnPixels() override
    {
        XSync(m_display, False);
        // Both windows are read with the one size stored by OpenWindow, which gives the two
        // pictures the equal length that Capture asks for.
        return WindowPixels(m_display, m_window, m_width, m_height);
    }

  private:
    Display *m_display = nullptr;
    Window m_window = 0;
    Window m_viewer = 0;
    GLXContext m_context = nullptr;
    int m_width = 0, m_height = 0;
};

} // namespace

int main()
{
    // Comes before the display and context are opened, so the thresholds are fixed before GL
    // allocates its buffers.
    bench::SettleAllocator();
    GlxOracle oracle;
    return oracle.Serve();
}
