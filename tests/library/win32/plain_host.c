/* A host without <windows.h>: the header's own DeleteObject is declared,
 * and the import library binds it (as DeleteObject@4) to the DLL's export
 * of that name. */
#include "vornviewer.h"

#include <stdio.h>

int main(void)
{
    OpenGLViewport(0);
    if (VornGetError(NULL) != VORN_NO_ERROR)
        return 1;
    StartObject(7);
    EndObject();
    if (GetObjectUsed(7) != 1)
        return 2;
    DeleteObject(7);
    if (GetObjectUsed(7) != 0)
        return 3;
    CloseGLViewPort();
    if (VornGetError(NULL) != VORN_NO_ERROR)
        return 4;
    printf("ok\n");
    return 0;
}
