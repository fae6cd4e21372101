// The library's version, as the header states it.
#include "vornviewer.h"

extern "C" VORN_API void VORN_CALL VornGetVersion(int *major, int *minor, int *patch)
{
    if (major)
        *major = VORNVIEWER_VERSION_MAJOR;
    if (minor)
        *minor = VORNVIEWER_VERSION_MINOR;
    if (patch)
        *patch = VORNVIEWER_VERSION_PATCH;
}
