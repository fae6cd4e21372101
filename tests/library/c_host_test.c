/* A host written in plain C99 against the public header: it must compile
 * cleanly as C, link, open the viewer, record an object and close. */
#include "vornviewer.h"

#include <stdio.h>

static int Fail(const char *what)
{
    const char *text = NULL;
    int code = VornGetError(&text);
    fprintf(stderr, "%s: error %d %s\n", what, code, text ? text : "");
    return 1;
}

int main(void)
{
    VornPoint3D line[3] = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
    int i;

    OpenGLViewport(0);
    if (VornGetError(NULL) != VORN_NO_ERROR)
        return Fail("OpenGLViewport");
    SetStationPoint(30, 20, 15);
    StartObject(1);
    DrawMaterial(500, 0, 250);
    DrawSphere(0, 0, 0, 0, 0, 0, 1, 5, 32, 16, VORN_GLU_OUTSIDE, VORN_GLU_FILL);
    DrawPolyLine(3, line, 2);
    EndObject();
    RefreshView();
    for (i = 0; i < 20; ++i)
        VornProcessMessages();
    if (GetObjectUsed(1) != 1)
        return Fail("GetObjectUsed");
    CloseGLViewPort();
    if (VornGetError(NULL) != VORN_NO_ERROR)
        return Fail("CloseGLViewPort");
    VornRunMessageLoop(); /* nothing open: returns at once */
    return 0;
}
