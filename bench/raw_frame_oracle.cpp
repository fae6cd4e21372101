// The raw oracle of host_frame_bench: a plain Xlib + GLX program that draws
// the viewer's frame in a window of its own, as a minimal program doing the
// same job would: drain the pending X events, draw, swap, again.
//
// It reads one command a line on standard input and answers one line on
// standard output:
//   window R G B A DEPTH STENCIL W H  finds the viewer's window by its title,
//       opens a window of the same client size at the same place with a
//       context of the same buffer sizes, builds the projection for the
//       outer size W x H and reserves the names 1..30000 as the viewer does;
//       answers "ok CLIENTW CLIENTH R G B A DEPTH STENCIL, GL VERSION" (the
//       sizes and the version it got) or "error TEXT".
//   scene NAME       records that scene by hand (ids 1..count, the ids of the
//       previous scene beyond that emptied again); answers "ok".
//   frames N         raises its window, draws N frames, lowers its window
//       again (the viewer is then on top for its round); answers the wall
//       and the CPU milliseconds per frame.
//   capture RED      compares the viewer's window as shown (the host has
//       just painted it with the background red RED) with a fresh frame of
//       its own in the same background, pixel by pixel, and
//       answers "identical (...)" or "N px differ (...)".
//   quit
#include "bench_scenes.h"
#include "cpu_clock.h"
#include "direct_gl.h"
#include "settled_allocator.h"

#include <GL/gl.h>
#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const char ViewerTitle[] = "VORN OpenGL Viewer";
// The viewer's scene defaults, which the benchmark leaves as they are.
const float LightAmbient[4] = {1.0f, 1.0f, 1.0f, 1.0f};
const float LightVector[4] = {1.0f, 1.0f, 1.0f, 0.0f};
constexpr double ViewAngle = 60.0, NearPlane = 1.0, FarPlane = 10000.0;

struct Oracle {
    Display *display = nullptr;
    Window window = 0;
    Window viewer = 0;
    GLXContext context = nullptr;
    int width = 0, height = 0;
    int recorded = 0; // ids 1..recorded hold the current scene
    long frame = 0;   // picks the background of the next frame
};

bool HasTitle(Display *display, Window w)
{
    for (const char *property : {"_NET_WM_NAME", "WM_NAME"}) {
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char *data = nullptr;
        const Atom atom = XInternAtom(display, property, False);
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
    if (!XQueryTree(display, parent, &root, &up, &children, &count))
        return 0;
    Window found = 0;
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
    const int names[6] = {GLX_RED_SIZE,   GLX_GREEN_SIZE, GLX_BLUE_SIZE,
                          GLX_ALPHA_SIZE, GLX_DEPTH_SIZE, GLX_STENCIL_SIZE};
    for (int i = 0; i < count; ++i) {
        bool exact = true;
        for (int k = 0; k < 6 && exact; ++k) {
            int value = 0;
            glXGetFBConfigAttrib(display, configs[i], names[k], &value);
            exact = value == bits[k];
        }
        if (exact) {
            chosen = configs[i];
            break;
        }
    }
    XFree(configs);
    return chosen;
}

void DrainEvents(Display *display)
{
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
    }
}

std::string OpenWindow(Oracle &o, std::istringstream &args)
{
    int bits[6], outerWidth = 0, outerHeight = 0;
    for (int &b : bits)
        args >> b;
    args >> outerWidth >> outerHeight;
    if (!args || outerWidth <= 0 || outerHeight <= 0)
        return "error window wants R G B A DEPTH STENCIL W H";
    o.display = XOpenDisplay(nullptr);
    if (o.display == nullptr)
        return "error no display";
    const Window root = DefaultRootWindow(o.display);
    const Window viewer = FindViewer(o.display, root, 1);
    o.viewer = viewer;
    if (viewer == 0)
        return "error no window titled " + std::string(ViewerTitle);
    XWindowAttributes va;
    XGetWindowAttributes(o.display, viewer, &va);
    int x = 0, y = 0;
    Window child;
    XTranslateCoordinates(o.display, viewer, root, 0, 0, &x, &y, &child);
    o.width = va.width;
    o.height = va.height;

    const GLXFBConfig config = ChooseConfig(o.display, bits);
    if (config == nullptr)
        return "error no GLX configuration";
    XVisualInfo *visual = glXGetVisualFromFBConfig(o.display, config);
    if (visual == nullptr)
        return "error no visual";
    XSetWindowAttributes wa{};
    wa.colormap = XCreateColormap(o.display, root, visual->visual, AllocNone);
    wa.event_mask = ExposureMask | StructureNotifyMask;
    wa.background_pixmap = None;
    o.window = XCreateWindow(o.display, root, x, y, static_cast<unsigned>(o.width),
                             static_cast<unsigned>(o.height), 0, visual->depth, InputOutput,
                             visual->visual, CWColormap | CWEventMask | CWBackPixmap, &wa);
    XFree(visual);
    XStoreName(o.display, o.window, "raw GLX oracle");
    XMapWindow(o.display, o.window);
    for (XEvent event;;) {
        XNextEvent(o.display, &event);
        if (event.type == MapNotify && event.xmap.window == o.window)
            break;
    }
    XLowerWindow(o.display, o.window);
    XSync(o.display, False);

    o.context = glXCreateNewContext(o.display, config, GLX_RGBA_TYPE, nullptr, True);
    if (o.context == nullptr || !glXMakeCurrent(o.display, o.window, o.context))
        return "error no GLX context";
    bench::DirectProjection(outerWidth, outerHeight, ViewAngle, NearPlane, FarPlane);
    glLightfv(GL_LIGHT0, GL_POSITION, LightVector);
    glGenLists(VORN_MAX_OBJECT_ID);
    std::string answer = "ok " + std::to_string(o.width) + " " + std::to_string(o.height);
    for (GLenum name : {GL_RED_BITS, GL_GREEN_BITS, GL_BLUE_BITS, GL_ALPHA_BITS, GL_DEPTH_BITS,
                        GL_STENCIL_BITS}) {
        GLint value = 0;
        glGetIntegerv(name, &value);
        answer += " " + std::to_string(value);
    }
    answer += ", GL ";
    answer += reinterpret_cast<const char *>(glGetString(GL_VERSION));
    return answer;
}

std::string RecordScene(Oracle &o, const std::string &name)
{
    const bench::Scene *scene = bench::FindScene(name);
    if (scene == nullptr || o.context == nullptr)
        return "error unknown scene or no window";
    for (int id = 1; id <= scene->Count; ++id) {
        glNewList(static_cast<GLuint>(id), GL_COMPILE);
        if (scene->Kind == bench::SceneKind::QuadMeshes) {
            const std::vector<VornPoint3D> points = bench::MeshPoints(id - 1);
            bench::DirectQuadMesh(bench::MeshRows, bench::MeshColumns, points.data());
        } else {
            const VornPoint3D c = bench::SphereCentre(id - 1);
            bench::DirectSphere(c.X, c.Y, c.Z, bench::SphereRadius, bench::SphereSlices,
                                bench::SphereStacks);
        }
        glEndList();
    }
    for (int id = scene->Count + 1; id <= o.recorded; ++id) {
        glNewList(static_cast<GLuint>(id), GL_COMPILE);
        glEndList();
    }
    o.recorded = scene->Count;
    glFinish();
    return "ok";
}

// One frame as the raw program runs it: pending events, the frame, the
// swap, and the same clear-colour read the host makes after each frame.
void Frame(Oracle &o, int red)
{
    DrainEvents(o.display);
    const float grey = bench::BackgroundComponent(bench::BackgroundGreenBlue);
    bench::DirectFrameSettings s{{bench::BackgroundComponent(red), grey, grey},
                                 LightAmbient,
                                 LightVector,
                                 bench::StationPoint,
                                 bench::ViewPoint};
    bench::DirectFrame(s);
    glXSwapBuffers(o.display, o.window);
    GLfloat clear[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
}

std::string Frames(Oracle &o, long count)
{
    if (o.context == nullptr || count <= 0)
        return "error no window or no frames";
    XRaiseWindow(o.display, o.window);
    XSync(o.display, False);
    const auto start = Clock::now();
    const double cpuStart = bench::ProcessCpuMilliseconds();
    for (long i = 0; i < count; ++i)
        Frame(o, bench::BackgroundRed[o.frame++ % 2]);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const double cpu = bench::ProcessCpuMilliseconds() - cpuStart;
    XLowerWindow(o.display, o.window);
    XSync(o.display, False);
    char answer[64];
    std::snprintf(answer, sizeof answer, "%.6f %.6f", ms / double(count), cpu / double(count));
    return answer;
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
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
    XDestroyImage(image);
    return pixels;
}

// Compares the viewer's window, which the host has just painted and which
// is on top, with a fresh frame of the oracle's own.
std::string Capture(Oracle &o, int red)
{
    if (o.context == nullptr || red < 0)
        return "error no window or no background";
    XSync(o.display, False);
    const std::vector<unsigned long> viewer = WindowPixels(o.display, o.viewer, o.width, o.height);
    XRaiseWindow(o.display, o.window);
    XSync(o.display, False);
    Frame(o, red);
    XSync(o.display, False);
    const std::vector<unsigned long> own = WindowPixels(o.display, o.window, o.width, o.height);
    XLowerWindow(o.display, o.window);
    XSync(o.display, False);
    if (viewer.empty() || viewer.size() != own.size())
        return "error no picture";
    // Drawn: not the colour of the corner pixel; it shows that the pictures
    // hold the scene and not an empty window.
    long differing = 0, drawn = 0;
    for (size_t i = 0; i < own.size(); ++i) {
        differing += viewer[i] != own[i];
        drawn += viewer[i] != viewer[0];
    }
    char answer[128];
    std::snprintf(answer, sizeof answer, "%s (%ld px drawn, background #%06lx)",
                  differing == 0 ? "identical" : (std::to_string(differing) + " px differ").c_str(),
                  drawn, viewer[0]);
    return answer;
}

} // namespace

int main()
{
    bench::SettleAllocator();
    Oracle o;
    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream args(line);
        std::string command;
        args >> command;
        std::string answer;
        if (command == "quit") {
            break;
        } else if (command == "window") {
            answer = OpenWindow(o, args);
        } else if (command == "scene") {
            std::string name;
            std::getline(args >> std::ws, name);
            answer = RecordScene(o, name);
        } else if (command == "frames") {
            long count = 0;
            args >> count;
            answer = Frames(o, count);
        } else if (command == "capture") {
            int red = -1;
            args >> red;
            answer = Capture(o, red);
        } else {
            answer = "error unknown command " + command;
        }
        std::printf("%s\n", answer.c_str());
        std::fflush(stdout);
    }
    if (o.context != nullptr) {
        glXMakeCurrent(o.display, None, nullptr);
        glXDestroyContext(o.display, o.context);
    }
    if (o.display != nullptr)
        XCloseDisplay(o.display);
    return 0;
}
