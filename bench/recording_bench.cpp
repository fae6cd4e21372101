// Recording through the exports against the same GL issued directly by the
// host: a lit terrain mesh (DrawQuadMesh) and many small spheres
// (DrawSphere), each into display lists. Reports time per recording and the
// resident memory each way adds, as ratios library / direct.
//
// Fairness. Whichever side allocates display lists first in a process
// records faster (Mesa's allocators are then fresh), so each side records in
// a process of its own: this program starts itself once per side and
// round with the side's name ("library" or "direct"), rounds alternate which
// side runs first, and each figure is the median over the rounds. Each side
// opens the viewer for its context and warms Mesa up with the same
// unreported recording first.
//
// Usage: bash scripts/with-xvfb build/bench/recording_bench [ROUNDS]
// (9 rounds by default; Windows: README's command under scripts/with-wine).
#include "bench_scenes.h"
#include "direct_gl.h"
#include "median.h"
#include "oracle_process.h"
#include "resident_memory.h"
#include "settled_allocator.h"
#include "vornviewer.h"

#include <GL/gl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const char Program[] = "recording_bench";
const char *const Sides[2] = {"library", "direct"};
constexpr int Rows = 120, Columns = 120;

struct Measure {
    double ms = 0;
    long kb = 0;
};

// Records into list names first..first+count-1, COMPILE only, and reports
// the time and the memory added.
Measure Run(uint32_t first, int count, const std::function<void(uint32_t)> &record)
{
    const long before = bench::ResidentKilobytes();
    const auto start = Clock::now();
    for (int i = 0; i < count; ++i)
        record(first + static_cast<uint32_t>(i));
    glFinish();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    return {ms / count, bench::ResidentKilobytes() - before};
}

void DirectMesh(uint32_t id, const std::vector<VornPoint3D> &terrain)
{
    glNewList(id, GL_COMPILE);
    bench::DirectQuadMesh(Rows, Columns, terrain.data());
    glEndList();
}

double SphereX(uint32_t id)
{
    return id % 50 * 12.0;
}

double SphereY(uint32_t id)
{
    return id / 50 * 12.0;
}

// One side in this process: the mesh, then the spheres. Answers "MESH_MS
// MESH_KB SPHERE_MS SPHERE_KB".
int RecordSide(bool library)
{
    bench::SettleAllocator();
    OpenGLViewport(0);
    if (VornGetError(nullptr) != VORN_NO_ERROR) {
        std::printf("error cannot open the viewer\n");
        return 1;
    }
    for (int i = 0; i < 50; ++i)
        VornProcessMessages();
    SetDrawMode(VORN_COMPILE);
    const std::vector<VornPoint3D> terrain = bench::Terrain(Rows, Columns, 10.0);
    const int high = static_cast<int>(terrain.size()) - 1;

    // The same first pass on both sides warms Mesa's allocators; it is not
    // reported.
    Run(201, 5, [&](uint32_t id) { DirectMesh(id, terrain); });
    Measure mesh, sphere;
    if (library) {
        mesh = Run(1, 20, [&](uint32_t id) {
            StartObject(static_cast<int32_t>(id));
            DrawQuadMesh(Rows, Columns, Rows * Columns, VORN_FILL, terrain.data(), high);
            EndObject();
        });
        sphere = Run(1001, 2000, [&](uint32_t id) {
            StartObject(static_cast<int32_t>(id));
            DrawSphere(SphereX(id), SphereY(id), 0, 0, 0, 0, 1, 5, 16, 12, VORN_GLU_OUTSIDE,
                       VORN_GLU_FILL);
            EndObject();
        });
    } else {
        mesh = Run(1, 20, [&](uint32_t id) { DirectMesh(id, terrain); });
        sphere = Run(1001, 2000, [&](uint32_t id) {
            glNewList(id, GL_COMPILE);
            bench::DirectSphere(SphereX(id), SphereY(id), 0, 5, 16, 12);
            glEndList();
        });
    }
    std::string command;
    std::getline(std::cin, command);
    std::printf("%.6f %ld %.6f %ld\n", mesh.ms, mesh.kb, sphere.ms, sphere.kb);
    std::fflush(stdout);
    CloseGLViewPort();
    return 0;
}

// The figures of one side's process.
bool RunSide(int side, Measure &mesh, Measure &sphere)
{
    bench::OracleProcess child;
    std::string answer;
    return child.Start(Program, Sides[side]) && child.Ask("report", answer) &&
           std::sscanf(answer.c_str(), "%lf %ld %lf %ld", &mesh.ms, &mesh.kb, &sphere.ms,
                       &sphere.kb) == 4;
}

void Report(const char *what, const std::vector<Measure> (&m)[2])
{
    std::vector<double> ms[2], kb[2], ratios;
    for (int side = 0; side < 2; ++side)
        for (const Measure &one : m[side]) {
            ms[side].push_back(one.ms);
            kb[side].push_back(double(one.kb));
        }
    for (size_t r = 0; r < m[0].size(); ++r)
        ratios.push_back(m[0][r].ms / m[1][r].ms);
    using bench::Median;
    std::printf("%-18s %10.3f %10.3f %7.3f %13s %9.0f %9.0f\n", what, Median(ms[0]),
                Median(ms[1]), Median(ratios), bench::Range(ratios).c_str(), Median(kb[0]),
                Median(kb[1]));
}

} // namespace

int main(int argc, char **argv)
{
    for (int side = 0; side < 2; ++side)
        if (argc > 1 && std::strcmp(argv[1], Sides[side]) == 0)
            return RecordSide(side == 0);

    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    std::vector<Measure> meshes[2], spheres[2];
    for (int r = 0; r < rounds; ++r) {
        for (int k = 0; k < 2; ++k) {
            const int side = (r + k) % 2;
            Measure mesh, sphere;
            if (!RunSide(side, mesh, sphere)) {
                std::fprintf(stderr, "recording_bench: the %s side failed\n", Sides[side]);
                return 1;
            }
            meshes[side].push_back(mesh);
            spheres[side].push_back(sphere);
        }
    }
    std::printf("recording, %d rounds, one side per process, alternating; medians\n", rounds);
    std::printf("%-18s %10s %10s %7s %13s %9s %9s\n", "recording", "lib ms", "direct ms", "ratio",
                "ratio range", "lib kB", "direct kB");
    Report("120 x 120 mesh", meshes);
    Report("sphere 16 x 12", spheres);
    return 0;
}
