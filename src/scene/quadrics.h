// The GLU quadric shapes, each placed by a rotation applied after a
// translation and drawn with a quadric object of its own that does not
// outlive the call.
#pragma once

#include <cstdint>

namespace vorn {

// Where a shape goes: its local frame is translated by (X, Y, Z), then
// rotated by Angle degrees about (AxisX, AxisY, AxisZ) through the origin,
// so a local point p lands at R * (p + (X, Y, Z)).
struct QuadricPlacement {
    double X, Y, Z;
    double Angle, AxisX, AxisY, AxisZ;
};

// Orientation and DrawStyle go to GLU unchanged; the subdivisions are
// sign-extended. When GLU cannot make a quadric object nothing is issued.
void DrawSphere(const QuadricPlacement &At, double Radius, int16_t Slices, int16_t Stacks,
                uint32_t Orientation, uint32_t DrawStyle);
void DrawCylinder(const QuadricPlacement &At, double BaseRadius, double TopRadius, double Height,
                  int16_t Slices, int16_t Stacks, uint32_t Orientation, uint32_t DrawStyle);
void DrawDisk(const QuadricPlacement &At, double InnerRadius, double OuterRadius, int16_t Slices,
              int16_t Loops, uint32_t Orientation, uint32_t DrawStyle);
void DrawPartialDisk(const QuadricPlacement &At, double InnerRadius, double OuterRadius,
                     int16_t Slices, int16_t Loops, double StartAngle, double SweepAngle,
                     uint32_t Orientation, uint32_t DrawStyle);

} // namespace vorn
