/* A host that includes <windows.h> before the public header and links the
 * import library (-lVornViewer): built once as C and once as C++. GDI's
 * DeleteObject stays GDI's; the viewer's is reached as VornDeleteObject. */
#include <windows.h>

#include "vornviewer.h"

#include <stdio.h>

/* 0 when the next queued error is the one expected; otherwise says which. */
static int Expect(int expected, const char *after)
{
    const char *text = NULL;
    int code = VornGetError(&text);
    if (code == expected)
        return 0;
    fprintf(stderr, "after %s: error %d (%s), expected %d\n", after, code, text ? text : "",
            expected);
    return 1;
}

static int Fail(const char *what)
{
    fprintf(stderr, "%s\n", what);
    return 1;
}

int main(void)
{
    VornPoint3D line[3] = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    int major = 0, minor = 0, patch = 0;

    if (brush == NULL || !DeleteObject(brush))
        return Fail("GDI's DeleteObject failed on a brush");
    VornGetVersion(&major, &minor, &patch);
    if (major != VORNVIEWER_VERSION_MAJOR || minor != VORNVIEWER_VERSION_MINOR ||
        patch != VORNVIEWER_VERSION_PATCH)
        return Fail("VornGetVersion gives another version than the header");

    OpenGLViewport(0);
    if (Expect(VORN_NO_ERROR, "OpenGLViewport"))
        return 1;
    StartObject(1);
    DrawMaterial(500, 0, 250);
    DrawPolyLine(3, line, 2);
    EndObject();
    if (Expect(VORN_NO_ERROR, "recording"))
        return 1;
    if (GetObjectUsed(1) != 1)
        return Fail("GetObjectUsed(1) is not 1 after recording");
    VornDeleteObject(1);
    if (GetObjectUsed(1) != 0)
        return Fail("GetObjectUsed(1) is not 0 after VornDeleteObject");
    RefreshView();
    VornProcessMessages();
    if (Expect(VORN_NO_ERROR, "RefreshView and VornProcessMessages"))
        return 1;
    CloseGLViewPort();
    if (Expect(VORN_NO_ERROR, "CloseGLViewPort"))
        return 1;
    CloseGLViewPort();
    if (Expect(VORN_NOTHING_OPEN, "the second CloseGLViewPort"))
        return 1;
    printf("ok\n");
    return 0;
}
