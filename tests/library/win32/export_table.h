// The DLL's export table as hosts built for the original know it: ordinal,
// plain name and the argument bytes each stdcall export removes. Written
// out by hand, not derived from our header, so a mistake in either shows.
#pragma once

#include <cstdint>

namespace vorn::test {

struct ExportRow {
    int ordinal;
    const char *name;
    uint32_t argumentBytes;
};

inline constexpr ExportRow kExportTable[] = {
    {1, "VornCloseToolbarOne", 0},
    {2, "VornDialog", 0},
    {3, "VornToolbarOne", 4},
    {4, "DrawPartialDisk", 104},
    {5, "DrawFace4", 124},
    {6, "DrawFace3", 100},
    {7, "DrawDisk", 88},
    {8, "DrawSphere", 80},
    {9, "DrawCylinder", 96},
    {10, "DrawPolygon", 16},
    {11, "DrawLineTest", 12},
    {12, "DrawMaterial", 12},
    {13, "DeleteObject", 4},
    {14, "ClearAllObjects", 0},
    {15, "EndObject", 0},
    {16, "StartObject", 4},
    {17, "DrawQuadStrip", 16},
    {18, "DrawQuadMesh", 24},
    {19, "DrawPolyLine", 12},
    {20, "RefreshView", 0},
    {21, "CloseGLViewPort", 0},
    {22, "OpenGLViewport", 4},
    {23, "SetDrawMode", 4},
    {24, "SetViewAngle", 8},
    {25, "SetViewPoint", 24},
    {26, "SetStationPoint", 24},
    {27, "SetBackground", 12},
    {28, "GetObjectUsed", 4},
    // Added by this library, fixed for good.
    {29, "VornProcessMessages", 0},
    {30, "VornRunMessageLoop", 0},
    {31, "VornGetError", 4},
    {32, "VornSetErrorCallback", 4},
    {33, "VornDeleteObject", 4},
    {34, "VornGetVersion", 12},
    {35, "VornSaveFrame", 4},
};

} // namespace vorn::test
