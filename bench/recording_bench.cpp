// Recording through the exports against the same GL issued directly by the
// host: a lit terrain mesh (DrawQuadMesh) and many small spheres
// (DrawSphere), each into display lists. Reports time per recording and
// the resident memory each way adds, as ratios library / direct.
#include "bench_scenes.h"
#include "direct_gl.h"
#include "vornviewer.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

long ResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

struct Measure {
    double ms;
    long kb;
};

// Records into list names first..first+count-1, COMPILE only, and reports
// the time and the memory added.
Measure Run(uint32_t first, int count, const std::function<void(uint32_t)> &record)
{
    const long before = ResidentKilobytes();
    const auto start = Clock::now();
    for (int i = 0; i < count; ++i)
        record(first + static_cast<uint32_t>(i));
    glFinish();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    return {ms / count, ResidentKilobytes() - before};
}

void Report(const char *what, const Measure &library, const Measure &direct)
{
    std::printf("%-26s %10.3f %10.3f %7.3f %10ld %10ld\n", what, library.ms, direct.ms,
                library.ms / direct.ms, library.kb, direct.kb);
}

} // namespace

int main()
{
    OpenGLViewport(0);
    if (VornGetError(nullptr) != VORN_NO_ERROR) {
        std::fprintf(stderr, "recording_bench: cannot open the viewer\n");
        return 1;
    }
    for (int i = 0; i < 50; ++i)
        VornProcessMessages();
    SetDrawMode(VORN_COMPILE);

    const int rows = 120, columns = 120;
    const std::vector<VornPoint3D> terrain = bench::Terrain(rows, columns, 10.0);
    const int high = static_cast<int>(terrain.size()) - 1;

    std::printf("%-26s %10s %10s %7s %10s %10s\n", "recording", "lib ms", "direct ms", "ratio",
                "lib kB", "direct kB");
    // A first pass of each kind warms Mesa's allocators; it is not reported.
    Run(201, 5, [&](uint32_t id) {
        glNewList(id, GL_COMPILE);
        bench::DirectQuadMesh(rows, columns, terrain.data());
        glEndList();
    });
    const Measure meshLibrary = Run(1, 20, [&](uint32_t id) {
        StartObject(static_cast<int32_t>(id));
        DrawQuadMesh(rows, columns, rows * columns, VORN_FILL, terrain.data(), high);
        EndObject();
    });
    const Measure meshDirect = Run(101, 20, [&](uint32_t id) {
        glNewList(id, GL_COMPILE);
        bench::DirectQuadMesh(rows, columns, terrain.data());
        glEndList();
    });
    Report("120 x 120 mesh", meshLibrary, meshDirect);

    const Measure sphereLibrary = Run(1001, 2000, [&](uint32_t id) {
        StartObject(static_cast<int32_t>(id));
        DrawSphere(id % 50 * 12.0, id / 50 * 12.0, 0, 0, 0, 0, 1, 5, 16, 12, VORN_GLU_OUTSIDE,
                   VORN_GLU_FILL);
        EndObject();
    });
    const Measure sphereDirect = Run(4001, 2000, [&](uint32_t id) {
        glNewList(id, GL_COMPILE);
        bench::DirectSphere(id % 50 * 12.0, id / 50 * 12.0, 0, 5, 16, 12);
        glEndList();
    });
    Report("sphere 16 x 12", sphereLibrary, sphereDirect);

    CloseGLViewPort();
    return 0;
}
