#include <vornviewer.h>

int main(void)
{
    OpenGLViewport(0);                        /* window, context, defaults */
    if (VornGetError(NULL) != VORN_NO_ERROR)  /* e.g. no display */
        return 1;
    SetStationPoint(30, 20, 15);              /* camera after opening */
    StartObject(1);                           /* object 1 = display list 1 */
    DrawMaterial(500, 0, 250);                /* red, BLUE, green; 500 = full */
    DrawSphere(0, 0, 0, 0, 0, 0, 1, 5, 32, 16, VORN_GLU_OUTSIDE, VORN_GLU_FILL);
    EndObject();
    RefreshView();                            /* a paint at the next loop turn */
    VornRunMessageLoop();                     /* until the user closes it */
    return 0;
}
