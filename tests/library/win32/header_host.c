/* A host that includes <windows.h> before the public header and links the
 * import library (-lVornViewer): built once as C and once as C++. GDI's
 * DeleteObject stays GDI's; the viewer's is reached as VornDeleteObject. */
#include <windows.h>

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
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    int major = 0, minor = 0, patch = 0;

    if (brush == NULL || !DeleteObject(brush))
        return Fail("GDI's DeleteObject");
    VornGetVersion(&major, &minor, &patch);
    if (major != VORNVIEWER_VERSION_MAJOR || minor != VORNVIEWER_VERSION_MINOR ||
        patch != VORNVIEWER_VERSION_PATCH)
        return Fail("VornGetVersion");

    OpenGLViewport(0);
    if (VornGetError(NULL) != VORN_NO_ERROR)
        return Fail("OpenGLViewport");
    StartObject(1);
    DrawMaterial(500, 0, 250);
    DrawPolyLine(3, line, 2);
    EndObject();
    if (GetObjectUsed(1) != 1)
        return Fail("GetObjectUsed after recording");
    VornDeleteObject(1);
    if (GetObjectUsed(1) != 0)
        return Fail("GetObjectUsed after VornDeleteObject");
    RefreshView();
    VornProcessMessages();
    CloseGLViewPort();
    if (VornGetError(NULL) != VORN_NO_ERROR)
        return Fail("CloseGLViewPort");
    CloseGLViewPort();
    if (VornGetError(NULL) != VORN_NOTHING_OPEN)
        return Fail("the second CloseGLViewPort");
    printf("ok\n");
    return 0;
}
