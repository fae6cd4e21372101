// Finds and loads the library at run time (libvornviewer.so.1, or
// VornViewer.dll on Windows) and binds its exports by name, the way a host
// written in any language would.
#pragma once

#include "vornviewer.h"

#include <string>

#define VORN_DEMO_EXPORTS(X)                                                                       \
    X(OpenGLViewport)                                                                              \
    X(CloseGLViewPort)                                                                             \
    X(RefreshView)                                                                                 \
    X(SetStationPoint) X(SetViewPoint) X(SetViewAngle) X(SetBackground) X(SetDrawMode)             \
        X(StartObject) X(EndObject) X(DeleteObject) X(GetObjectUsed) X(ClearAllObjects)            \
            X(DrawQuadMesh) X(DrawQuadStrip) X(DrawPolygon) X(DrawFace3) X(DrawFace4)              \
                X(DrawPolyLine) X(DrawLineTest) X(DrawSphere) X(DrawCylinder) X(DrawDisk)          \
                    X(DrawPartialDisk) X(DrawMaterial) X(VornRunMessageLoop)                       \
                        X(VornProcessMessages) X(VornGetError) X(VornSetErrorCallback)             \
                            X(VornToolbarOne) X(VornCloseToolbarOne) X(VornDialog) X(VornSaveFrame)

struct VornLibrary {
#define VORN_DECLARE_POINTER(name) PFN_##name name = nullptr;
    VORN_DEMO_EXPORTS(VORN_DECLARE_POINTER)
#undef VORN_DECLARE_POINTER
};

// Loads the library from explicitPath, else $VORNVIEWER_LIBRARY, else
// beside this executable. On failure returns false with a reason.
bool LoadVornLibrary(const std::string &explicitPath, VornLibrary &library, std::string &error);
