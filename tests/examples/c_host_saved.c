/* The C example's host as it stands, with its message loop replaced by a
 * save of the picture to the file named by VORN_PICTURE and a close: the
 * picture the other languages' examples of the same scene must match. */
#include <stdlib.h>
#include <vornviewer.h>

static void SaveAndClose(void);
#define VornRunMessageLoop SaveAndClose
#include "../../examples/c_host/host.c"
#undef VornRunMessageLoop

static void SaveAndClose(void)
{
    VornSaveFrame(getenv("VORN_PICTURE"));
    CloseGLViewPort();
}
