// A small lit scene. Until every primitive is in place the objects are
// plain quadrics and faces.
#include "demo_scene.h"

void RecordDemoScene(const VornLibrary &vorn)
{
    vorn.SetStationPoint(40.0, 30.0, 25.0);
    vorn.SetViewPoint(0.0, 0.0, 0.0);
    vorn.SetBackground(40, 50, 80);

    vorn.StartObject(1);
    vorn.DrawMaterial(450, 60, 60);
    vorn.DrawSphere(0, 0, 5, 0, 0, 0, 1, 5.0, 32, 24, VORN_GLU_OUTSIDE, VORN_GLU_FILL);
    vorn.EndObject();

    vorn.StartObject(2);
    vorn.DrawMaterial(80, 400, 120);
    vorn.DrawCylinder(10, 0, 0, 0, 0, 0, 1, 3.0, 1.0, 12.0, 24, 4, VORN_GLU_OUTSIDE, VORN_GLU_FILL);
    vorn.EndObject();

    vorn.StartObject(3);
    vorn.DrawMaterial(300, 300, 300);
    VornFace4 floor = {{{-20, -20, 0}, {20, -20, 0}, {20, 20, 0}, {-20, 20, 0}}};
    vorn.DrawFace4(0, 0, 0, floor, VORN_FILL);
    vorn.EndObject();
}
