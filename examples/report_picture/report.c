/*
 * A report generator: records a small bar chart in 3D, renders it once and
 * writes the picture to a file, with no window on screen. Run it with
 * VORNVIEWER_HEADLESS=1 on a machine without a display:
 *   VORNVIEWER_HEADLESS=1 ./report chart.png
 */
#include <vornviewer.h>

#include <stdio.h>

int main(int argc, char **argv)
{
    const char *path = argc > 1 ? argv[1] : "report.png";
    const char *text = NULL;
    int bar;

    OpenGLViewport(0);
    if (VornGetError(&text) != VORN_NO_ERROR) {
        fprintf(stderr, "no viewer: %s\n", text);
        return 1;
    }
    SetStationPoint(60, -90, 50);
    SetViewPoint(0, 0, 10);
    SetBackground(255, 255, 255);

    StartObject(1);
    for (bar = 0; bar < 5; ++bar) {
        const double height = 5 + 6 * bar;
        DrawMaterial(100 * bar, 500 - 100 * bar, 250); /* red, blue, green */
        DrawCylinder(bar * 12.0 - 24, 0, 0, 0, 0, 0, 1, 4, 4, height, 24, 1, VORN_GLU_OUTSIDE,
                     VORN_GLU_FILL);
    }
    EndObject();

    VornSaveFrame(path);
    if (VornGetError(&text) != VORN_NO_ERROR) {
        fprintf(stderr, "cannot save %s: %s\n", path, text);
        return 1;
    }
    CloseGLViewPort();
    printf("%s\n", path);
    return 0;
}
