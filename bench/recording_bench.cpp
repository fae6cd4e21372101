// Recording through the exports against the same GL issued directly by the
// host: a lit terrain mesh (DrawQuadMesh) and many small spheres
// (DrawSphere), each into display lists. Reports time per recording and
// the resident memory each way adds, as ratios library / direct.
#include "vornviewer.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <chrono>
#include <cmath>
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

std::vector<VornPoint3D> Terrain(int rows, int columns)
{
    std::vector<VornPoint3D> points;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            points.push_back({c * 10.0, r * 10.0, 20 * std::sin(c * 0.2) * std::cos(r * 0.15)});
    return points;
}

// The mesh's own GL work, written out by a host: same normals, same order.
void DirectMesh(int rows, int columns, const VornPoint3D *p)
{
    auto normal = [](const VornPoint3D &a, const VornPoint3D &b, const VornPoint3D &c) {
        const float ux = float(a.X - b.X), uy = float(a.Y - b.Y), uz = float(a.Z - b.Z);
        const float vx = float(b.X - c.X), vy = float(b.Y - c.Y), vz = float(b.Z - c.Z);
        const double nx = double(uy) * vz - double(uz) * vy;
        const double ny = double(uz) * vx - double(ux) * vz;
        const double nz = double(ux) * vy - double(uy) * vx;
        float l = float(std::sqrt(nx * nx + ny * ny + nz * nz));
        if (l == 0)
            l = 1;
        glNormal3d(nx / l, ny / l, nz / l);
    };
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    for (int s = 1; s < rows; ++s) {
        glBegin(GL_QUAD_STRIP);
        for (int i = (s - 1) * columns; i < s * columns; ++i) {
            normal(p[i], p[i + 1], p[i + columns]);
            glVertex3d(p[i].X, p[i].Y, p[i].Z);
            glVertex3d(p[i + columns].X, p[i + columns].Y, p[i + columns].Z);
        }
        glEnd();
    }
    glFlush();
}

void DirectSphere(double x, double y, double z)
{
    GLUquadric *q = gluNewQuadric();
    gluQuadricOrientation(q, GLU_OUTSIDE);
    gluQuadricDrawStyle(q, GLU_FILL);
    glPushMatrix();
    glRotated(0, 0, 0, 1);
    glTranslated(x, y, z);
    gluSphere(q, 5, 16, 12);
    glPopMatrix();
    gluDeleteQuadric(q);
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
    const std::vector<VornPoint3D> terrain = Terrain(rows, columns);
    const int high = static_cast<int>(terrain.size()) - 1;

    std::printf("%-26s %10s %10s %7s %10s %10s\n", "recording", "lib ms", "direct ms", "ratio",
                "lib kB", "direct kB");
    // A first pass of each kind warms Mesa's allocators; it is not reported.
    Run(201, 5, [&](uint32_t id) {
        glNewList(id, GL_COMPILE);
        DirectMesh(rows, columns, terrain.data());
        glEndList();
    });
    const Measure meshLibrary = Run(1, 20, [&](uint32_t id) {
        StartObject(static_cast<int32_t>(id));
        DrawQuadMesh(rows, columns, rows * columns, VORN_FILL, terrain.data(), high);
        EndObject();
    });
    const Measure meshDirect = Run(101, 20, [&](uint32_t id) {
        glNewList(id, GL_COMPILE);
        DirectMesh(rows, columns, terrain.data());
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
        DirectSphere(id % 50 * 12.0, id / 50 * 12.0, 0);
        glEndList();
    });
    Report("sphere 16 x 12", sphereLibrary, sphereDirect);

    CloseGLViewPort();
    return 0;
}
