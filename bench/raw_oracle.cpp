// The raw oracles' shared part: commands, the hand-recorded scene, the frame
// and the pixel comparison.
#include "raw_oracle.h"

#include "bench_scenes.h"
#include "cpu_clock.h"
#include "direct_gl.h"
#include "direct_program.h"

#include <GL/gl.h>

#include <chrono>
#include <cstdio>
#include <iostream>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

} // namespace

// Answers benchmark commands line by line and leaves the window work to the virtual methods of a
// derived class. The window command has to succeed first, as the scene, frames and capture
// commands refuse to run without a context. Frames and Capture both draw through Frame, so the
// timed picture and the compared one come from the same code. m_recorded carries over from one
// scene to the next, and m_frame from one round to the next.
int RawOracle::Serve()
{
    for (std::string line; std::getline(std::cin, line);) {
        // The scene name is read to the end of its line, so the carriage return of a CRLF ending
        // would otherwise become part of it.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::istringstream args(line);
        std::string command;
        args >> command;
        std::string answer;
        if (command == "quit") {
            break;
        } else if (command == "window") {
            answer = WindowCommand(args);
        } else if (command == "scene") {
            std::string name;
            std::getline(args >> std::ws, name);
            answer = RecordScene(name);
        } else if (command == "frames") {
            // A missing or unreadable number leaves 0, which Frames refuses.
            long count = 0;
            args >> count;
            answer = Frames(count);
        } else if (command == "capture") {
            answer = Capture(args);
        } else {
            answer = "error unknown command " + command;
        }
        std::printf("%s\n", answer.c_str());
        // Output to a pipe is buffered; without the flush the asking process could wait for an
        // answer that is still held here.
        std::fflush(stdout);
    }
    return 0;
}

std::string RawOracle::WindowCommand(std::istringstream &args)
{
    int bits[6], outerWidth = 0, outerHeight = 0;
    for (int &b : bits)
        args >> b;
    args >> outerWidth >> outerHeight;
    // A failed read leaves the stream failed, so this one test covers all eight numbers.
    if (!args || outerWidth <= 0 || outerHeight <= 0)
        return "error window wants R G B A DEPTH STENCIL W H";
    std::string answer = OpenWindow(bits, args);
    if (answer.compare(0, 3, "ok ") != 0)
        return answer;
    DirectContextSetUp(outerWidth, outerHeight);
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

std::string RawOracle::RecordScene(const std::string &name)
{
    const Scene *scene = FindScene(name);
    if (scene == nullptr || !HasContext())
        return "error unknown scene or no window";
    for (int id = 1; id <= scene->Count; ++id) {
        glNewList(static_cast<GLuint>(id), GL_COMPILE);
        if (scene->Kind == SceneKind::QuadMeshes) {
            const std::vector<VornPoint3D> points = MeshPoints(id - 1);
            DirectQuadMesh(MeshRows, MeshColumns, points.data());
        } else {
            const VornPoint3D c = SphereCentre(id - 1);
            DirectSphere(c.X, c.Y, c.Z, SphereRadius, SphereSlices, SphereStacks);
        }
        glEndList();
    }
    // After a scene of 300 objects and then one of 100, ids 101 to 300 are recorded again as empty
    // lists, so nothing of the old scene is left in them. A larger scene skips this loop.
    for (int id = scene->Count + 1; id <= m_recorded; ++id) {
        glNewList(static_cast<GLuint>(id), GL_COMPILE);
        glEndList();
    }
    m_recorded = scene->Count;
    glFinish();
    return "ok";
}

void RawOracle::Frame(int red)
{
    DrainEvents();
    DirectBackgroundFrame(red);
    Swap();
    GLfloat clear[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
}

std::string RawOracle::Frames(long count)
{
    if (!HasContext() || count <= 0)
        return "error no window or no frames";
    Raise(true);
    // The clocks run between the two Raise calls, so restacking the windows is not counted.
    const auto start = Clock::now();
    const double cpuStart = ProcessCpuMilliseconds();
    // m_frame is not reset between rounds, so the backgrounds go on alternating: after a first
    // round of 3 frames the next begins with BackgroundRed[1].
    for (long i = 0; i < count; ++i)
        Frame(BackgroundRed[m_frame++ % 2]);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const double cpu = ProcessCpuMilliseconds() - cpuStart;
    Raise(false);
    char answer[64];
    std::snprintf(answer, sizeof answer, "%.6f %.6f", ms / double(count), cpu / double(count));
    return answer;
}

std::string RawOracle::Capture(std::istringstream &args)
{
    int red = -1;
    args >> red;
    if (!HasContext() || red < 0)
        return "error no window or no background";
    // Read before Raise(true), because this oracle's window lies at the same place and would cover
    // the viewer's.
    const std::vector<unsigned long> viewer = ViewerPixels(args);
    Raise(true);
    Frame(red);
    const std::vector<unsigned long> own = OwnPixels();
    Raise(false);
    // Also guards viewer[0] and the shared index below.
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

} // namespace bench
