// The benchmark scenes' layout: meshes and spheres on a grid in the camera's
// view.
#include "bench_scenes.h"

#include <cmath>

namespace bench {

const std::vector<Scene> &FrameScenes()
{
    static const std::vector<Scene> scenes = {
        {"empty", SceneKind::Empty, 0},
        {"1000 meshes 64x64", SceneKind::QuadMeshes, 1000},
        {"5000 spheres 16x16", SceneKind::Spheres, 5000},
    };
    return scenes;
}

const Scene *FindScene(const std::string &name)
{
    for (const Scene &scene : FrameScenes())
        if (name == scene.Name)
            return &scene;
    return nullptr;
}

std::vector<VornPoint3D> Terrain(int rows, int columns, double spacing, double x0, double y0)
{
    std::vector<VornPoint3D> points;
    points.reserve(static_cast<size_t>(rows) * static_cast<size_t>(columns));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            points.push_back(
                {x0 + c * spacing, y0 + r * spacing, 20 * std::sin(c * 0.2) * std::cos(r * 0.15)});
    return points;
}

std::vector<VornPoint3D> MeshPoints(int index)
{
    // 40 meshes a row, 70 units apart: 2800 x 1750 units for 1000 meshes.
    return Terrain(MeshRows, MeshColumns, 1.0, index % 40 * 70.0, index / 40 * 70.0);
}

VornPoint3D SphereCentre(int index)
{
    // 100 spheres a row, 28 units apart: 2800 x 1400 units for 5000.
    return {index % 100 * 28.0, 175.0 + index / 100 * 28.0, 0.0};
}

} // namespace bench
