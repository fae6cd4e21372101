// The one routine every surface normal of the polygon primitives comes
// from. Its single-precision intermediates are part of its results: hosts
// see normals that are unit length only to about single precision.
#pragma once

#include "scene/scene_settings.h"

namespace vorn {

struct Normal3D {
    double X, Y, Z;
};

// The normal of the triangle A, B, C, pointing to the side from which the
// corners run counterclockwise; (0, 0, 0) for coincident or collinear
// corners.
Normal3D FacetNormal(const Point3D &A, const Point3D &B, const Point3D &C);

} // namespace vorn
