// The polygon primitives: meshes, strips, faces, poly-lines and triangles
// issued as immediate-mode geometry into the open object. Each issues
// exactly the calls of its contract; the caller has already made sure the
// array holds every element the counts read.
#pragma once

#include "scene/scene_settings.h"

#include <cstdint>

namespace vorn {

// Rows - 1 quad strips over a grid given row by row; reads Rows x Columns
// points when Rows > 1 and Columns > 0, none otherwise. Point indices
// below IndexLimit get a fresh normal; a strip whose predecessor used an
// upper index beyond IndexLimit is not drawn, nor is any after it.
void DrawQuadMesh(int16_t Rows, int16_t Columns, int16_t IndexLimit, uint32_t Mode,
                  const Point3D *Points);
// One quad strip of Count points with normals before the first Count - 3.
void DrawQuadStrip(int16_t Count, uint32_t Mode, const Point3D *Points);
// Count points in strip order as one GL_QUAD_STRIP, no normal.
void DrawPolygon(int16_t Count, uint32_t Mode, const Point3D *Points);
// A flat face at an offset: the corners are relative to (X, Y, Z).
void DrawFace3(double X, double Y, double Z, const VornFace3 &Points, uint32_t Mode);
void DrawFace4(double X, double Y, double Z, const VornFace4 &Points, uint32_t Mode);
// A filled polygon with the single normal of its first three corners.
void DrawFacet(int Count, const Point3D *Points, uint32_t Mode);
// A line strip through Count points.
void DrawPolyLine(int16_t Count, const Point3D *Points);
// Count triangle vertices read as a window of three that advances by one
// value; reads Count + 2 values when Count > 0.
void DrawLineTest(int16_t Count, const double *Values);

} // namespace vorn
