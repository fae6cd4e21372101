// The shared frame of every quadric shape: object, settings, matrix push,
// placement, the shape, pop, release.
#include "scene/quadrics.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace vorn {
namespace {

template <typename Shape>
void DrawQuadric(const QuadricPlacement &At, uint32_t Orientation, uint32_t DrawStyle,
                 Shape &&shape)
{
    GLUquadric *quadric = gluNewQuadric();
    // Out of memory in GLU: no object to hand on, so nothing is drawn.
    if (quadric == nullptr)
        return;
    gluQuadricOrientation(quadric, Orientation);
    gluQuadricDrawStyle(quadric, DrawStyle);
    glPushMatrix();
    // The rotation comes first, so it turns the translation as well.
    glRotated(At.Angle, At.AxisX, At.AxisY, At.AxisZ);
    glTranslated(At.X, At.Y, At.Z);
    shape(quadric);
    glPopMatrix();
    gluDeleteQuadric(quadric);
}

} // namespace

void DrawSphere(const QuadricPlacement &At, double Radius, int16_t Slices, int16_t Stacks,
                uint32_t Orientation, uint32_t DrawStyle)
{
    DrawQuadric(At, Orientation, DrawStyle,
                [&](GLUquadric *q) { gluSphere(q, Radius, Slices, Stacks); });
}

void DrawCylinder(const QuadricPlacement &At, double BaseRadius, double TopRadius, double Height,
                  int16_t Slices, int16_t Stacks, uint32_t Orientation, uint32_t DrawStyle)
{
    DrawQuadric(At, Orientation, DrawStyle, [&](GLUquadric *q) {
        gluCylinder(q, BaseRadius, TopRadius, Height, Slices, Stacks);
    });
}

void DrawDisk(const QuadricPlacement &At, double InnerRadius, double OuterRadius, int16_t Slices,
              int16_t Loops, uint32_t Orientation, uint32_t DrawStyle)
{
    DrawQuadric(At, Orientation, DrawStyle,
                [&](GLUquadric *q) { gluDisk(q, InnerRadius, OuterRadius, Slices, Loops); });
}

void DrawPartialDisk(const QuadricPlacement &At, double InnerRadius, double OuterRadius,
                     int16_t Slices, int16_t Loops, double StartAngle, double SweepAngle,
                     uint32_t Orientation, uint32_t DrawStyle)
{
    DrawQuadric(At, Orientation, DrawStyle, [&](GLUquadric *q) {
        gluPartialDisk(q, InnerRadius, OuterRadius, Slices, Loops, StartAngle, SweepAngle);
    });
}

} // namespace vorn
