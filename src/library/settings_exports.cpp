// The scene setters: they only store.
#include "library/export_guard.h"
#include "scene/scene_settings.h"

using namespace vorn;

// Stores the view angle, points, draw mode and background in the shared SceneSettings; no viewer
// is needed, and a call from a wrong thread stores nothing.
extern "C" VORN_API void VORN_CALL SetViewAngle(double Angle)
{
    GuardedExport([&] { SceneSettings.ViewAngle = Angle; });
}

extern "C" VORN_API void VORN_CALL SetStationPoint(double X, double Y, double Z)
{
    GuardedExport([&] { SceneSettings.StationPoint = {X, Y, Z}; });
}

extern "C" VORN_API void VORN_CALL SetViewPoint(double X, double Y, double Z)
{
    GuardedExport([&] { SceneSettings.ViewPoint = {X, Y, Z}; });
}

extern "C" VORN_API void VORN_CALL SetDrawMode(uint32_t Mode)
{
    GuardedExport([&] { SceneSettings.DrawMode = Mode; });
}

extern "C" VORN_API void VORN_CALL SetBackground(uint32_t Red, uint32_t Green, uint32_t Blue)
{
    GuardedExport([&] {
        // Keeps the low 8 bits without clamping, so 256 becomes 0 and 300 becomes 44.
        SceneSettings.BackgroundColor[0] = Low8(Red);
        SceneSettings.BackgroundColor[1] = Low8(Green);
        SceneSettings.BackgroundColor[2] = Low8(Blue);
    });
}
