// A hilly landscape around a stone plaza with a pyramid, a fountain, lamp
// posts, trees, a pie-chart dial, a floating crystal, a flight path and a
// wire arch with a wire globe. Each part is its own object; the wireframe
// comes last because the polygon mode it sets carries over to everything
// drawn after it, up to the terrain of the next frame, which sets it back.
#include "demo_scene.h"

#include <cmath>
#include <vector>

namespace {

constexpr double Pi = 3.14159265358979323846;

// The hills rise around a flat plaza of radius about 9 at the origin.
double TerrainHeight(double x, double y)
{
    const double r = std::sqrt(x * x + y * y);
    const double rise = std::fmin(std::fmax((r - 10.0) / 9.0, 0.0), 1.0);
    const double hills =
        2.4 * std::sin(x * 0.17) * std::cos(y * 0.14) + 1.4 * std::sin((x + y) * 0.09) + 2.0;
    return hills * rise * rise;
}

int32_t HighIndex(const std::vector<VornPoint3D> &points)
{
    return static_cast<int32_t>(points.size()) - 1;
}

void RecordTerrain(const VornLibrary &vorn)
{
    // Row by row along +Y, columns along +X: each quad runs counterclockwise
    // seen from above, so the facet normals point up.
    const int rows = 41, columns = 41;
    std::vector<VornPoint3D> grid;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const double x = -40.0 + 80.0 * c / (columns - 1);
            const double y = -40.0 + 80.0 * r / (rows - 1);
            grid.push_back({x, y, TerrainHeight(x, y)});
        }
    vorn.StartObject(1);
    vorn.DrawMaterial(60, 30, 150);
    vorn.DrawQuadMesh(rows, columns, rows * columns, VORN_FILL, grid.data(), HighIndex(grid));
    vorn.EndObject();
}

void RecordPlaza(const VornLibrary &vorn)
{
    vorn.StartObject(2);
    vorn.DrawMaterial(230, 210, 220);
    const VornFace4 floor = {{{-9, -9, 0}, {9, -9, 0}, {9, 9, 0}, {-9, 9, 0}}};
    vorn.DrawFace4(0, 0, 0.05, floor, VORN_FILL);

    // A low curved wall behind the plaza, given in pairs across the shape
    // (foot, top) as a strip.
    std::vector<VornPoint3D> wall;
    for (int k = 0; k <= 16; ++k) {
        const double t = (40.0 + 140.0 * k / 16.0) * Pi / 180.0;
        const double x = 8.6 * std::cos(t), y = 8.6 * std::sin(t);
        wall.push_back({x, y, 0.05});
        wall.push_back({x, y, 1.3});
    }
    vorn.DrawMaterial(200, 150, 170);
    vorn.DrawPolygon(static_cast<int32_t>(wall.size()), VORN_FILL, wall.data(), HighIndex(wall));
    vorn.EndObject();
}

void RecordPyramid(const VornLibrary &vorn)
{
    // Four triangles around an apex, each counterclockwise from outside.
    const VornPoint3D apex = {0, 0, 5.5};
    const VornPoint3D base[4] = {{-2.5, -2.5, 0}, {2.5, -2.5, 0}, {2.5, 2.5, 0}, {-2.5, 2.5, 0}};
    vorn.StartObject(3);
    vorn.DrawMaterial(330, 120, 260);
    for (int side = 0; side < 4; ++side) {
        const VornFace3 face = {{base[side], base[(side + 1) % 4], apex}};
        vorn.DrawFace3(-4.5, 3.5, 0.05, face, VORN_FILL);
    }
    vorn.EndObject();
}

void RecordFountain(const VornLibrary &vorn)
{
    const double x = 3.5, y = -4.0;
    vorn.StartObject(4);
    vorn.DrawMaterial(240, 240, 240);
    vorn.DrawCylinder(x, y, 0.05, 0, 0, 0, 1, 3.0, 3.0, 0.9, 40, 2, VORN_GLU_OUTSIDE,
                      VORN_GLU_FILL);
    vorn.DrawDisk(x, y, 0.95, 0, 0, 0, 1, 2.7, 3.0, 40, 1, VORN_GLU_OUTSIDE, VORN_GLU_FILL);
    vorn.DrawCylinder(x, y, 0.05, 0, 0, 0, 1, 0.25, 0.15, 2.6, 12, 2, VORN_GLU_OUTSIDE,
                      VORN_GLU_FILL);
    vorn.DrawMaterial(40, 330, 160);
    vorn.DrawDisk(x, y, 0.75, 0, 0, 0, 1, 0.25, 2.7, 40, 3, VORN_GLU_OUTSIDE, VORN_GLU_FILL);
    vorn.DrawSphere(x, y, 2.8, 0, 0, 0, 1, 0.45, 20, 14, VORN_GLU_OUTSIDE, VORN_GLU_FILL);
    vorn.EndObject();
}

void RecordLamps(const VornLibrary &vorn)
{
    // One post and globe, turned about the vertical axis into a ring: the
    // rotation applies after the translation, so the angle alone places
    // each lamp around the plaza.
    vorn.StartObject(5);
    for (int k = 0; k < 8; ++k) {
        const double angle = 22.5 + 45.0 * k;
        vorn.DrawMaterial(90, 90, 90);
        vorn.DrawCylinder(10.5, 0, 0.05, angle, 0, 0, 1, 0.15, 0.12, 3.2, 10, 1, VORN_GLU_OUTSIDE,
                          VORN_GLU_FILL);
        vorn.DrawMaterial(400, 60, 340);
        vorn.DrawSphere(10.5, 0, 3.5, angle, 0, 0, 1, 0.45, 16, 12, VORN_GLU_OUTSIDE,
                        VORN_GLU_FILL);
    }
    vorn.EndObject();
}

void RecordTrees(const VornLibrary &vorn)
{
    const double spots[][2] = {{-18, -6}, {-22, 8},  {-14, 18}, {16, 14},  {22, -4},
                               {12, -20}, {-6, -22}, {26, 22},  {-28, -18}};
    vorn.StartObject(6);
    for (const auto &spot : spots) {
        const double z = TerrainHeight(spot[0], spot[1]);
        vorn.DrawMaterial(120, 30, 70);
        vorn.DrawCylinder(spot[0], spot[1], z - 0.2, 0, 0, 0, 1, 0.35, 0.3, 1.8, 10, 1,
                          VORN_GLU_OUTSIDE, VORN_GLU_FILL);
        vorn.DrawMaterial(30, 50, 220);
        vorn.DrawCylinder(spot[0], spot[1], z + 1.4, 0, 0, 0, 1, 2.0, 0.0, 5.0, 18, 3,
                          VORN_GLU_OUTSIDE, VORN_GLU_FILL);
    }
    vorn.EndObject();
}

void RecordDial(const VornLibrary &vorn)
{
    // A pie chart laid into the plaza floor, with a dark rim.
    struct Slice {
        double start, sweep;
        int red, blue, green;
    };
    const Slice slices[] = {
        {0, 130, 420, 40, 60}, {130, 100, 50, 420, 140}, {230, 130, 400, 40, 340}};
    const double x = 4.5, y = 4.5;
    vorn.StartObject(7);
    for (const Slice &s : slices) {
        vorn.DrawMaterial(s.red, s.blue, s.green);
        vorn.DrawPartialDisk(x, y, 0.08, 0, 0, 0, 1, 0.0, 2.6, 36, 2, s.start, s.sweep,
                             VORN_GLU_OUTSIDE, VORN_GLU_FILL);
    }
    vorn.DrawMaterial(60, 60, 60);
    vorn.DrawDisk(x, y, 0.07, 0, 0, 0, 1, 2.6, 2.9, 36, 1, VORN_GLU_OUTSIDE, VORN_GLU_FILL);
    vorn.EndObject();
}

void RecordCrystal(const VornLibrary &vorn)
{
    // Vertex k is made of the values k, k + 1 and k + 2, so every
    // coordinate comes from one run: the shards gather near (7, 7, 7),
    // above the plaza's far corner.
    std::vector<double> values;
    const int vertices = 12;
    for (int k = 0; k < vertices + 2; ++k)
        values.push_back(7.0 + 2.2 * std::sin(k * 2.1) + 0.6 * std::cos(k * 5.3));
    vorn.StartObject(8);
    vorn.DrawMaterial(150, 420, 300);
    vorn.DrawLineTest(vertices, values.data(), static_cast<int32_t>(values.size()) - 1);
    vorn.EndObject();
}

void RecordFlightPath(const VornLibrary &vorn)
{
    // A climbing spiral around the plaza.
    std::vector<VornPoint3D> path;
    for (int k = 0; k <= 200; ++k) {
        const double t = 4.0 * Pi * k / 200.0;
        path.push_back({15.0 * std::cos(t), 15.0 * std::sin(t), 3.0 + 1.1 * t});
    }
    vorn.StartObject(9);
    vorn.DrawMaterial(450, 20, 380);
    vorn.DrawPolyLine(static_cast<int32_t>(path.size()), path.data(), HighIndex(path));
    vorn.EndObject();
}

void RecordWireframe(const VornLibrary &vorn)
{
    // An arch over the plaza as a quad strip between two rails, drawn as
    // outlines; the globe after it is a filled quadric and turns to
    // outlines too, because the line mode stays in force.
    std::vector<VornPoint3D> arch;
    for (int k = 0; k <= 24; ++k) {
        const double t = Pi * k / 24.0;
        const double x = 9.0 * std::cos(t), z = 0.05 + 8.0 * std::sin(t);
        arch.push_back({x, -1.0, z});
        arch.push_back({x, 1.0, z});
    }
    vorn.StartObject(10);
    vorn.DrawMaterial(430, 430, 430);
    vorn.DrawQuadStrip(static_cast<int32_t>(arch.size()), VORN_LINE, arch.data(), HighIndex(arch));
    vorn.DrawMaterial(120, 460, 300);
    vorn.DrawSphere(0, 0, 11.5, 0, 0, 0, 1, 2.2, 18, 12, VORN_GLU_OUTSIDE, VORN_GLU_FILL);
    vorn.EndObject();
}

} // namespace

void RecordDemoScene(const VornLibrary &vorn)
{
    vorn.SetStationPoint(25.0, -29.0, 16.0);
    vorn.SetViewPoint(0.0, 1.0, 3.0);
    vorn.SetBackground(110, 150, 215);

    RecordTerrain(vorn);
    RecordPlaza(vorn);
    RecordPyramid(vorn);
    RecordFountain(vorn);
    RecordLamps(vorn);
    RecordTrees(vorn);
    RecordDial(vorn);
    RecordCrystal(vorn);
    RecordFlightPath(vorn);
    RecordWireframe(vorn);
}
