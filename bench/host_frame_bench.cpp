// Frames as a host sees them: this program drives libvornviewer only through
// its C exports, as any host does (OpenGLViewport, the primitives, then a
// loop of RefreshView(); VornProcessMessages();), and counts the frames that
// really completed. Against it runs the raw oracle, a plain program drawing
// the same frame in its own window (raw_frame_oracle: Xlib + GLX on Linux;
// raw_wgl_oracle: Win32 + WGL on Windows, with the viewer's own pixel
// format and a CS_OWNDC class, raw_oracle.h has both); rounds alternate
// library, oracle, library, ... and each scene reports the median ratio of
// milliseconds per frame, library / oracle, over the rounds.
//
// Counting frames. Before each frame the host sets one of two background
// reds; after each RefreshView + VornProcessMessages pair it reads the
// context's clear colour (glGetFloatv(GL_COLOR_CLEAR_VALUE), a state query:
// no round trip, no pipeline stall). The viewer's context stays current on
// the GUI thread, and a paint sets the clear colour, draws, finishes and
// swaps inside one handler, so once the new red shows, that frame's swap has
// been issued. A pair that did not paint (the repaint still waits for its
// turn) is counted and the pair repeated: the time per frame is the host's
// wall time per completed frame, and "pairs/frame" says how many pairs one
// frame took. The oracle makes the same query after each of its frames.
//
// Fairness. The oracle is a separate process, so neither GL context is
// switched under the other's feet. It gets the buffer sizes and viewport
// read from the viewer's context, opens its window over the viewer's with
// the viewer's client size, and builds the projection for that viewport.
// Each side raises its window for its round (no clipped swaps), replays the
// same display lists with one glCallLists over the names 0..30000 (the
// reserved empty lists included), and finishes each frame with glFinish and
// a swap. Both fix glibc's allocator thresholds the same way
// (settled_allocator.h; under Wine from the environment). What the library
// does beyond that (its message dispatch inside the frame, its checks of the
// list state) is the cost being measured. A
// round runs about half a second, one frame at least, as measured on the
// oracle's warm-up frames. After the rounds both sides' pictures (through X
// on Linux, from each context's last frame on Windows) are compared, so a
// difference in the GL work shows as "differ".
//
// Usage: bash scripts/with-xvfb build/bench/host_frame_bench [ROUNDS [WORD...]]
// (9 rounds by default; with words, only the scenes whose name contains one
// of them, e.g. "meshes"). On Windows: the README's command under
// scripts/with-wine.
#include "bench_scenes.h"
#include "cpu_clock.h"
#include "direct_gl.h"
#include "host_platform.h"
#include "median.h"
#include "oracle_process.h"
#include "settled_allocator.h"
#include "vornviewer.h"

#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Round {
    double ms;            // wall time per completed frame
    double cpuMs;         // CPU time per completed frame
    double pairsPerFrame; // RefreshView + VornProcessMessages pairs per frame
};

// Frames completed on the library side; the background alternates so each
// paint changes the clear colour.
class LibraryFrames {
  public:
    // Runs pairs until frames paints completed; false when the viewer stopped
    // painting (no frame within ten seconds).
    bool Run(int frames, Round &round)
    {
        long pairs = 0;
        const auto start = Clock::now();
        const double cpuStart = bench::ProcessCpuMilliseconds();
        auto last = start;
        GLfloat clear[4];
        glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
        SetNextBackground(clear[0]);
        for (int done = 0; done < frames;) {
            RefreshView();
            VornProcessMessages();
            ++pairs;
            glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
            if (clear[0] == m_expected) {
                ++done;
                SetNextBackground(clear[0]);
                last = Clock::now();
            } else if ((pairs & 255) == 0 && Clock::now() - last > std::chrono::seconds(10)) {
                return false;
            }
        }
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        const double cpu = bench::ProcessCpuMilliseconds() - cpuStart;
        round = {ms / frames, cpu / frames, double(pairs) / frames};
        return true;
    }

    // The background red of the last frame painted, whatever asked for it.
    static int ShownRed()
    {
        GLfloat clear[4];
        glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
        return bench::BackgroundComponent(bench::BackgroundRed[0]) == clear[0]
                   ? bench::BackgroundRed[0]
                   : bench::BackgroundRed[1];
    }

  private:
    // The red that the clear colour does not show yet.
    void SetNextBackground(GLfloat currentRed)
    {
        int red = bench::BackgroundRed[0];
        if (bench::BackgroundComponent(red) == currentRed)
            red = bench::BackgroundRed[1];
        SetBackground(red, bench::BackgroundGreenBlue, bench::BackgroundGreenBlue);
        m_expected = bench::BackgroundComponent(red);
    }

    float m_expected = -1;
};

void RecordScene(const bench::Scene &scene, int previousCount)
{
    for (int id = 1; id <= scene.Count; ++id) {
        StartObject(id);
        if (scene.Kind == bench::SceneKind::QuadMeshes) {
            const std::vector<VornPoint3D> points = bench::MeshPoints(id - 1);
            const int count = bench::MeshRows * bench::MeshColumns;
            DrawQuadMesh(bench::MeshRows, bench::MeshColumns, count, VORN_FILL, points.data(),
                         count - 1);
        } else {
            const VornPoint3D c = bench::SphereCentre(id - 1);
            DrawSphere(c.X, c.Y, c.Z, 0, 0, 0, 1, bench::SphereRadius, bench::SphereSlices,
                       bench::SphereStacks, VORN_GLU_OUTSIDE, VORN_GLU_FILL);
        }
        EndObject();
    }
    // The previous scene's objects beyond this one become empty again, as
    // the reserved ids are.
    for (int id = scene.Count + 1; id <= previousCount; ++id) {
        StartObject(id);
        EndObject();
    }
}

// The oracle's wall and CPU milliseconds per frame for `frames N`.
bool AskFrames(bench::OracleProcess &oracle, int frames, double &ms, double &cpuMs)
{
    std::string answer;
    return oracle.Ask("frames " + std::to_string(frames), answer) &&
           std::sscanf(answer.c_str(), "%lf %lf", &ms, &cpuMs) == 2 && ms > 0 && cpuMs > 0;
}

// The pixels of both windows as displayed: "identical", or how many differ.
std::string ComparePictures(bench::OracleProcess &oracle, LibraryFrames &library)
{
    // The oracle's last round left the viewer on top; two frames repaint
    // it, and a pause lets the swap reach the server before the oracle reads
    // the window through its own connection.
    Round unused;
    if (!library.Run(2, unused))
        return "no frame";
    const auto until = Clock::now() + std::chrono::milliseconds(100);
    while (Clock::now() < until)
        VornProcessMessages();
    std::string answer;
    return oracle.Ask(bench::CaptureCommand(LibraryFrames::ShownRed()), answer) ? answer
                                                                                : "no oracle";
}

// No words after the rounds: every scene.
bool Chosen(const bench::Scene &scene, int argc, char **argv)
{
    if (argc <= 2)
        return true;
    for (int i = 2; i < argc; ++i)
        if (std::string(scene.Name).find(argv[i]) != std::string::npos)
            return true;
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    bench::SettleAllocator();
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;

    // Started before the viewer, so the fork copies no GUI threads.
    bench::OracleProcess oracle;
    if (!oracle.Start(bench::OracleProgram)) {
        std::fprintf(stderr, "host_frame_bench: cannot start %s\n", bench::OracleProgram);
        return 1;
    }

    OpenGLViewport(0);
    const char *text = nullptr;
    if (VornGetError(&text) != VORN_NO_ERROR) {
        std::fprintf(stderr, "host_frame_bench: cannot open the viewer: %s\n", text);
        return 1;
    }
    SetDrawMode(VORN_COMPILE);
    SetStationPoint(bench::StationPoint.X, bench::StationPoint.Y, bench::StationPoint.Z);
    SetViewPoint(bench::ViewPoint.X, bench::ViewPoint.Y, bench::ViewPoint.Z);
    LibraryFrames library;
    Round first;
    if (!library.Run(3, first)) {
        std::fprintf(stderr, "host_frame_bench: the viewer does not paint\n");
        return 1;
    }

    // The viewer's buffers and viewport, for the oracle's window.
    GLint bits[6], viewport[4];
    const GLenum names[6] = {GL_RED_BITS,   GL_GREEN_BITS, GL_BLUE_BITS,
                             GL_ALPHA_BITS, GL_DEPTH_BITS, GL_STENCIL_BITS};
    for (int k = 0; k < 6; ++k)
        glGetIntegerv(names[k], &bits[k]);
    glGetIntegerv(GL_VIEWPORT, viewport);
    std::ostringstream window;
    window << "window";
    for (GLint b : bits)
        window << ' ' << b;
    window << ' ' << viewport[2] << ' ' << viewport[3] << bench::ViewerWindowWords();
    std::string answer;
    int clientWidth = 0, clientHeight = 0;
    std::string oracleBits;
    if (!oracle.Ask(window.str(), answer) || answer.compare(0, 3, "ok ") != 0) {
        std::fprintf(stderr, "host_frame_bench: oracle: %s\n", answer.c_str());
        return 1;
    }
    std::istringstream got(answer.substr(3));
    got >> clientWidth >> clientHeight;
    std::getline(got >> std::ws, oracleBits);

    std::printf("host-driven frames, %d rounds; %s\n", rounds, bench::RunConditions().c_str());
    std::printf("client %dx%d, viewport %dx%d; R G B A depth stencil bits and GL version:\n",
                clientWidth, clientHeight, viewport[2], viewport[3]);
    std::printf("  library %d %d %d %d %d %d, GL %s\n  oracle  %s\n", bits[0], bits[1], bits[2],
                bits[3], bits[4], bits[5], reinterpret_cast<const char *>(glGetString(GL_VERSION)),
                oracleBits.c_str());
    std::printf("%-20s %6s %11s %11s %11s %13s %15s %10s  %s\n", "scene", "frames", "library ms",
                "oracle ms", "pairs/frame", "median ratio", "ratio range", "cpu ratio", "picture");

    int previousCount = 0;
    for (const bench::Scene &scene : bench::FrameScenes()) {
        if (!Chosen(scene, argc, argv))
            continue;
        RecordScene(scene, previousCount);
        previousCount = scene.Count;
        if (!oracle.Ask(std::string("scene ") + scene.Name, answer) || answer != "ok") {
            std::fprintf(stderr, "host_frame_bench: oracle: %s\n", answer.c_str());
            return 1;
        }
        // Warm-up on both sides; the oracle's frame time sets the round's
        // frame count.
        Round warm;
        double oracleMs = 0, oracleCpu = 0;
        if (!library.Run(2, warm) || !AskFrames(oracle, 2, oracleMs, oracleCpu)) {
            std::fprintf(stderr, "host_frame_bench: no frames for %s\n", scene.Name);
            return 1;
        }
        const int frames =
            std::clamp(static_cast<int>(std::ceil(500.0 / std::max(oracleMs, 0.01))), 1, 2000);

        std::vector<double> libraryMs, oracleMsPerRound, pairs, ratios, cpuRatios;
        for (int r = 0; r < rounds; ++r) {
            Round lib;
            double orc = 0, orcCpu = 0;
            if (!library.Run(frames, lib) || !AskFrames(oracle, frames, orc, orcCpu)) {
                std::fprintf(stderr, "host_frame_bench: a round of %s failed\n", scene.Name);
                return 1;
            }
            libraryMs.push_back(lib.ms);
            oracleMsPerRound.push_back(orc);
            pairs.push_back(lib.pairsPerFrame);
            ratios.push_back(lib.ms / orc);
            cpuRatios.push_back(lib.cpuMs / orcCpu);
        }
        const std::string picture = ComparePictures(oracle, library);
        using bench::Median;
        std::printf("%-20s %6d %11.3f %11.3f %11.2f %13.3f %15s %10.3f  %s\n", scene.Name, frames,
                    Median(libraryMs), Median(oracleMsPerRound), Median(pairs), Median(ratios),
                    bench::Range(ratios).c_str(), Median(cpuRatios), picture.c_str());
        std::fflush(stdout);
    }
    CloseGLViewPort();
    return 0;
}
