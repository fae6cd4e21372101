// The drawing-primitive exports: narrow the 16-bit slots, make sure every
// array holds what its counts will read, then draw into the viewer's
// context. The scene routines below trust the arrays; this is the one
// place that checks them.
#include "library/export_guard.h"
#include "library/viewer_context.h"
#include "scene/material.h"
#include "scene/polygon_primitives.h"
#include "scene/quadrics.h"

#include <string>

using namespace vorn;

namespace {

// An array arrives as the address of element 0 and its highest valid
// index; a null address or a negative index holds no elements.
int64_t ElementsHeld(const void *array, int32_t high)
{
    return array == nullptr || high < 0 ? 0 : int64_t(high) + 1;
}

// The checks run before the viewer is looked up: a short array is the
// host's fault whether or not a viewer is open.
void RequireElements(const char *exportName, const void *array, int32_t high, int64_t needed,
                     const char *unit)
{
    const int64_t held = ElementsHeld(array, high);
    if (needed > held)
        throw Failure(VORN_INVALID_ARGUMENT, std::string(exportName) + ": the counts need " +
                                                 std::to_string(needed) + " " + unit +
                                                 ", the array holds " + std::to_string(held));
}

// Formed in 64 bits from the narrowed counts; a mesh of one row or no
// columns draws no vertex and reads nothing.
int64_t MeshPointsNeeded(int16_t rows, int16_t columns)
{
    return rows > 1 && columns > 0 ? int64_t(rows) * columns : 0;
}

int64_t PointsNeeded(int16_t count)
{
    return count > 0 ? count : 0;
}

// Vertex k reads the values k, k + 1 and k + 2.
int64_t LineTestValuesNeeded(int16_t count)
{
    return count > 0 ? int64_t(count) + 2 : 0;
}

// The body of every primitive export: on the GUI thread, into the
// viewer's context if there is one.
template <typename Body> void DrawingExport(Body &&body)
{
    GuardedExport([&] { WithViewerContext(body); });
}

// The exports that read Count points, after narrowing Count.
template <typename Draw>
void PointRunExport(const char *exportName, int32_t Count, const VornPoint3D *Points,
                    int32_t PointsHigh, Draw &&draw)
{
    GuardedExport([&] {
        const int16_t count = Low16(Count);
        RequireElements(exportName, Points, PointsHigh, PointsNeeded(count), "points");
        WithViewerContext([&] { draw(count); });
    });
}

} // namespace

extern "C" VORN_API void VORN_CALL DrawQuadMesh(int32_t Rows, int32_t Columns, int32_t IndexLimit,
                                                uint32_t Mode, const VornPoint3D *Points,
                                                int32_t PointsHigh)
{
    GuardedExport([&] {
        const int16_t rows = Low16(Rows);
        const int16_t columns = Low16(Columns);
        RequireElements("DrawQuadMesh", Points, PointsHigh, MeshPointsNeeded(rows, columns),
                        "points");
        WithViewerContext(
            [&] { vorn::DrawQuadMesh(rows, columns, Low16(IndexLimit), Mode, Points); });
    });
}

extern "C" VORN_API void VORN_CALL DrawQuadStrip(int32_t Count, uint32_t Mode,
                                                 const VornPoint3D *Points, int32_t PointsHigh)
{
    PointRunExport("DrawQuadStrip", Count, Points, PointsHigh,
                   [&](int16_t count) { vorn::DrawQuadStrip(count, Mode, Points); });
}

extern "C" VORN_API void VORN_CALL DrawPolygon(int32_t Count, uint32_t Mode,
                                               const VornPoint3D *Points, int32_t PointsHigh)
{
    PointRunExport("DrawPolygon", Count, Points, PointsHigh,
                   [&](int16_t count) { vorn::DrawPolygon(count, Mode, Points); });
}

extern "C" VORN_API void VORN_CALL DrawFace3(double X, double Y, double Z, VornFace3 Points,
                                             uint32_t Mode)
{
    DrawingExport([&] { vorn::DrawFace3(X, Y, Z, Points, Mode); });
}

extern "C" VORN_API void VORN_CALL DrawFace4(double X, double Y, double Z, VornFace4 Points,
                                             uint32_t Mode)
{
    DrawingExport([&] { vorn::DrawFace4(X, Y, Z, Points, Mode); });
}

extern "C" VORN_API void VORN_CALL DrawPolyLine(int32_t Count, const VornPoint3D *Points,
                                                int32_t PointsHigh)
{
    PointRunExport("DrawPolyLine", Count, Points, PointsHigh,
                   [&](int16_t count) { vorn::DrawPolyLine(count, Points); });
}

extern "C" VORN_API void VORN_CALL DrawLineTest(int32_t Count, const double *Values,
                                                int32_t ValuesHigh)
{
    GuardedExport([&] {
        const int16_t count = Low16(Count);
        RequireElements("DrawLineTest", Values, ValuesHigh, LineTestValuesNeeded(count), "values");
        WithViewerContext([&] { vorn::DrawLineTest(count, Values); });
    });
}

extern "C" VORN_API void VORN_CALL DrawSphere(double X, double Y, double Z, double Angle,
                                              double AxisX, double AxisY, double AxisZ,
                                              double Radius, int32_t Slices, int32_t Stacks,
                                              uint32_t Orientation, uint32_t DrawStyle)
{
    DrawingExport([&] {
        vorn::DrawSphere({X, Y, Z, Angle, AxisX, AxisY, AxisZ}, Radius, Low16(Slices),
                         Low16(Stacks), Orientation, DrawStyle);
    });
}

extern "C" VORN_API void VORN_CALL DrawCylinder(double X, double Y, double Z, double Angle,
                                                double AxisX, double AxisY, double AxisZ,
                                                double BaseRadius, double TopRadius, double Height,
                                                int32_t Slices, int32_t Stacks,
                                                uint32_t Orientation, uint32_t DrawStyle)
{
    DrawingExport([&] {
        vorn::DrawCylinder({X, Y, Z, Angle, AxisX, AxisY, AxisZ}, BaseRadius, TopRadius, Height,
                           Low16(Slices), Low16(Stacks), Orientation, DrawStyle);
    });
}

extern "C" VORN_API void VORN_CALL DrawDisk(double X, double Y, double Z, double Angle,
                                            double AxisX, double AxisY, double AxisZ,
                                            double InnerRadius, double OuterRadius, int32_t Slices,
                                            int32_t Loops, uint32_t Orientation, uint32_t DrawStyle)
{
    DrawingExport([&] {
        vorn::DrawDisk({X, Y, Z, Angle, AxisX, AxisY, AxisZ}, InnerRadius, OuterRadius,
                       Low16(Slices), Low16(Loops), Orientation, DrawStyle);
    });
}

extern "C" VORN_API void VORN_CALL DrawPartialDisk(double X, double Y, double Z, double Angle,
                                                   double AxisX, double AxisY, double AxisZ,
                                                   double InnerRadius, double OuterRadius,
                                                   int32_t Slices, int32_t Loops, double StartAngle,
                                                   double SweepAngle, uint32_t Orientation,
                                                   uint32_t DrawStyle)
{
    DrawingExport([&] {
        vorn::DrawPartialDisk({X, Y, Z, Angle, AxisX, AxisY, AxisZ}, InnerRadius, OuterRadius,
                              Low16(Slices), Low16(Loops), StartAngle, SweepAngle, Orientation,
                              DrawStyle);
    });
}

extern "C" VORN_API void VORN_CALL DrawMaterial(int32_t Red, int32_t Blue, int32_t Green)
{
    DrawingExport([&] { vorn::DrawMaterial(Low16(Red), Low16(Blue), Low16(Green)); });
}
