// The scenes of the host-driven frame benchmark, as data: the library side
// records them through the exports and the raw oracle by hand, both from the
// numbers here, so the two replay the same geometry.
#pragma once

#include "vornviewer.h"

#include <string>
#include <vector>

namespace bench {

enum class SceneKind { Empty, QuadMeshes, Spheres };

struct Scene {
    const char *Name;
    SceneKind Kind;
    int Count; // objects, with ids 1..Count
};

// Empty, 1000 quad meshes of 64 x 64 points, 5000 spheres of 16 x 16.
const std::vector<Scene> &FrameScenes();
const Scene *FindScene(const std::string &name);

constexpr int MeshRows = 64;
constexpr int MeshColumns = 64;
constexpr int SphereSlices = 16;
constexpr int SphereStacks = 16;
constexpr double SphereRadius = 12.0;

// A wavy grid of rows x columns points, row by row, spacing apart, from
// (x0, y0).
std::vector<VornPoint3D> Terrain(int rows, int columns, double spacing, double x0 = 0,
                                 double y0 = 0);
// The points of mesh number index (0-based) of the mesh scene.
std::vector<VornPoint3D> MeshPoints(int index);
// The centre of sphere number index (0-based) of the sphere scene.
VornPoint3D SphereCentre(int index);

// The camera of every scene: it sees the whole layout from above and in front.
constexpr VornPoint3D StationPoint{1400.0, -1200.0, 1800.0};
constexpr VornPoint3D ViewPoint{1400.0, 875.0, 0.0};

// The viewer's defaults, which the benchmarks leave as they are: light 0's
// ambient colour and direction, and the projection's angle and planes.
constexpr float LightAmbient[4] = {1.0f, 1.0f, 1.0f, 1.0f};
constexpr float LightVector[4] = {1.0f, 1.0f, 1.0f, 0.0f};
constexpr double ViewAngle = 60.0, NearPlane = 1.0, FarPlane = 10000.0;

// The background alternates between two reds from frame to frame, so a
// frame that really ran shows in the context's clear colour.
constexpr int BackgroundRed[2] = {127, 128};
constexpr int BackgroundGreenBlue = 127;

} // namespace bench
