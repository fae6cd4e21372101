// FacetNormal: differences and length held in single precision, the cross
// product and the division in double.
#include "scene/facet_normal.h"

#include <cmath>

namespace vorn {
namespace {

// Rounds to single precision for certain: an optimising compiler may fold
// a plain float round trip of a double away, and these roundings are part
// of the results.
float ToSingle(double value)
{
    volatile float rounded = static_cast<float>(value);
    return rounded;
}

} // namespace

Normal3D FacetNormal(const Point3D &A, const Point3D &B, const Point3D &C)
{
    const float ux = ToSingle(A.X - B.X);
    const float uy = ToSingle(A.Y - B.Y);
    const float uz = ToSingle(A.Z - B.Z);
    const float vx = ToSingle(B.X - C.X);
    const float vy = ToSingle(B.Y - C.Y);
    const float vz = ToSingle(B.Z - C.Z);

    // A product of two floats is exact in double, so each component is
    // rounded only once, by its subtraction.
    const double nx = double(uy) * vz - double(uz) * vy;
    const double ny = double(uz) * vx - double(ux) * vz;
    const double nz = double(ux) * vy - double(uy) * vx;

    // The length is rounded to single precision before it divides, which
    // is why the result is off unit length by up to about 1e-7.
    float length = ToSingle(std::sqrt(nx * nx + ny * ny + nz * nz));
    if (length == 0.0f)
        length = 1.0f;
    return {nx / length, ny / length, nz / length};
}

} // namespace vorn
