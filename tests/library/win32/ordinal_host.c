/* A host that knows only the export table's ordinals: LoadLibrary, then
 * GetProcAddress by number, stdcall through the header's pointer types. */
#include <windows.h>

#include "vornviewer.h"

#include <stdio.h>

/* Loads the DLL, opens a viewer, records and deletes one object, then closes, with each function
   fetched by number just before its call or kept in a pointer. The exit code tells which step
   failed: 11 for the load, 10 for a missing ordinal, 1 to 4 for the checks in main. */
static HMODULE g_library;

static FARPROC Ordinal(int ordinal)
{
    /* The number travels in the name pointer's low word, so no export name is compared. */
    FARPROC function = GetProcAddress(g_library, MAKEINTRESOURCEA(ordinal));
    if (function == NULL) {
        fprintf(stderr, "no export at ordinal %d\n", ordinal);
        ExitProcess(10);
    }
    return function;
}

/* Going through void (*)(void) keeps GCC's cast-function-type warning quiet; the call then uses
   the convention in type. */
#define BY_ORDINAL(type, ordinal) ((type)(void (*)(void))Ordinal(ordinal))

int main(void)
{
    VornPoint3D line[2] = {{0, 0, 0}, {1, 1, 1}};
    PFN_VornGetError getError;
    PFN_GetObjectUsed used;

    g_library = LoadLibraryW(L"VornViewer.dll");
    if (g_library == NULL)
        return 11;
    getError = BY_ORDINAL(PFN_VornGetError, 31);
    used = BY_ORDINAL(PFN_GetObjectUsed, 28);

    BY_ORDINAL(PFN_OpenGLViewport, 22)(0);
    if (getError(NULL) != VORN_NO_ERROR)
        return 1;
    BY_ORDINAL(PFN_SetStationPoint, 26)(30, 20, 15);
    BY_ORDINAL(PFN_SetBackground, 27)(10, 20, 30);
    BY_ORDINAL(PFN_StartObject, 16)(5);
    BY_ORDINAL(PFN_DrawPolyLine, 19)(2, line, 1);
    BY_ORDINAL(PFN_EndObject, 15)();
    if (used(5) != 1)
        return 2;
    BY_ORDINAL(PFN_DeleteObject, 13)(5);
    if (used(5) != 0)
        return 3;
    BY_ORDINAL(PFN_RefreshView, 20)();
    BY_ORDINAL(PFN_VornProcessMessages, 29)();
    BY_ORDINAL(PFN_CloseGLViewPort, 21)();
    /* Errors queue up, so this one read catches a failure in any call since the viewport opened. */
    if (getError(NULL) != VORN_NO_ERROR)
        return 4;
    printf("ok\n");
    return 0;
}
