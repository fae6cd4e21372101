// DeleteObject under its own name. Inside the Windows DLL that name is GDI's,
// so there the module definition exports VornDeleteObject as DeleteObject and
// this file is left out of the build.
#include "vornviewer.h"

extern "C" VORN_API void VORN_CALL DeleteObject(uint32_t Id)
{
    VornDeleteObject(Id);
}
