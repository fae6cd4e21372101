/*
 * A host whose run-time unmasks the invalid-operation, zero-divide and
 * overflow exceptions after the library has loaded, as Free Pascal's and
 * Delphi's start-up code do (x87 control word 0x1372, MXCSR 0x1900). It
 * opens the viewer, records degenerate objects (a sphere of radius 0, a
 * face of zero area, a rotation about an axis of length 0) and a normal
 * scene, repaints, reports an error to its callback, saves the picture and
 * closes. No call may trap, and after each call (and inside the callback)
 * the host's own control words are in force again: a division by zero in
 * the host still traps. A trap is caught, counted and continued with every
 * exception masked (support/host_float_state.h), so a fault shows as a
 * failure, not a dead process.
 * Usage: unmasked_host_test masked|unmasked PICTURE [MASKED_PICTURE]
 *   masked: the host keeps the state it started with, and writes PICTURE.
 *   unmasked: as above with the host's masks, then PICTURE must be byte
 *   for byte MASKED_PICTURE.
 */
#if !defined(_WIN32)
#define _GNU_SOURCE
#endif

#include "support/host_float_state.h"

#include <vornviewer.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int g_failures;
static unsigned short g_hostControl;
static unsigned int g_hostMxcsr;
static int g_unmasked;

static void Fail(const char *where, const char *what, unsigned int value)
{
    fprintf(stderr, "FAILED after %s: %s (0x%X)\n", where, what, value);
    ++g_failures;
}

/* The host's state is in force, nothing trapped, and the host's own
 * division by zero traps when it unmasked that. */
static void Check(const char *where)
{
    const int trapsInside = g_hostTraps;
    if (trapsInside != 0)
        Fail(where, "a floating-point trap in the library", (unsigned int)trapsInside);
    /* Bit 6 of the x87 word is reserved and may read back either way. */
    if ((ReadX87Control() & ~0x40) != (g_hostControl & ~0x40))
        Fail(where, "x87 control word not the host's", ReadX87Control());
    if ((ReadX87Status() & 0x7F) != 0)
        Fail(where, "x87 exception flags left set", ReadX87Status());
    if (ReadMxcsr() != g_hostMxcsr)
        Fail(where, "MXCSR not the host's", ReadMxcsr());
    g_hostTraps = 0;
    const int traps = HostDivisionTraps();
    if (traps != (g_unmasked ? 1 : 0))
        Fail(where, "the host's 1.0 / 0.0 trapped this often", (unsigned int)traps);
    g_hostTraps = 0;
    LoadFloatState(g_hostControl, g_hostMxcsr);
}

static void VORN_CALL OnError(int code, const char *description)
{
    (void)code;
    (void)description;
    Check("entering the error callback");
}

static int SameFiles(const char *a, const char *b)
{
    FILE *fa = fopen(a, "rb");
    FILE *fb = fopen(b, "rb");
    int same = fa != NULL && fb != NULL;
    while (same) {
        const int ca = fgetc(fa);
        const int cb = fgetc(fb);
        if (ca != cb)
            same = 0;
        if (ca == EOF || cb == EOF)
            break;
    }
    if (fa != NULL)
        fclose(fa);
    if (fb != NULL)
        fclose(fb);
    return same;
}

static void Record(void)
{
    static const VornFace3 flat = {{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}};
    static const VornFace4 square = {{{-4, -4, 0}, {4, -4, 0}, {4, 4, 0}, {-4, 4, 0}}};
    StartObject(1);
    Check("StartObject");
    DrawMaterial(500, 0, 250);
    Check("DrawMaterial");
    DrawSphere(0, 0, 0, 0, 0, 0, 1, 0, 16, 16, VORN_GLU_OUTSIDE, VORN_GLU_FILL);
    Check("DrawSphere of radius 0");
    DrawFace3(0, 0, 0, flat, VORN_FILL);
    Check("DrawFace3 of zero area");
    DrawCylinder(0, 0, 0, 30, 0, 0, 0, 1, 1, 2, 8, 2, VORN_GLU_OUTSIDE, VORN_GLU_FILL);
    Check("DrawCylinder about an axis of length 0");
    EndObject();
    Check("EndObject");
    StartObject(2);
    DrawMaterial(100, 300, 200);
    DrawSphere(0, 0, 0, 0, 0, 0, 1, 6, 24, 12, VORN_GLU_OUTSIDE, VORN_GLU_FILL);
    Check("DrawSphere");
    DrawFace4(0, 0, -8, square, VORN_FILL);
    Check("DrawFace4");
    EndObject();
    Check("EndObject");
}

int main(int argc, char **argv)
{
    int turn;
    if (argc < 3 || (strcmp(argv[1], "masked") != 0 && strcmp(argv[1], "unmasked") != 0))
        return 2;
    g_unmasked = strcmp(argv[1], "unmasked") == 0;
    InstallFloatTrapCatcher();
    g_hostControl = ReadX87Control();
    g_hostMxcsr = ReadMxcsr() & ~0x3Fu;
    if (g_unmasked) {
        g_hostControl = HOST_X87_CONTROL;
        g_hostMxcsr = HOST_MXCSR;
    }
    LoadFloatState(g_hostControl, g_hostMxcsr);
    Check("start");

    VornSetErrorCallback(OnError);
    Check("VornSetErrorCallback");
    OpenGLViewport(0);
    Check("OpenGLViewport");
    if (VornGetError(NULL) != VORN_NO_ERROR)
        return 1;
    SetStationPoint(20, 15, 12);
    Check("SetStationPoint");
    SetViewAngle(40);
    Check("SetViewAngle");
    Record();
    for (turn = 0; turn < 5; ++turn) {
        RefreshView();
        Check("RefreshView");
        VornProcessMessages();
        Check("VornProcessMessages");
    }
    DrawPolyLine(2, NULL, 1);
    Check("DrawPolyLine with no array (an error)");
    if (VornGetError(NULL) != VORN_INVALID_ARGUMENT)
        Fail("DrawPolyLine with no array", "no VORN_INVALID_ARGUMENT", 0);
    VornSaveFrame(argv[2]);
    Check("VornSaveFrame");
    if (VornGetError(NULL) != VORN_NO_ERROR)
        Fail("VornSaveFrame", "an error", 0);
    CloseGLViewPort();
    Check("CloseGLViewPort");
    VornProcessMessages();
    Check("VornProcessMessages after the close");

    if (g_unmasked && (argc < 4 || !SameFiles(argv[2], argv[3])))
        Fail("the save", "not the masked host's picture", 0);
    if (g_failures == 0)
        printf("unmasked_host_test %s: passed\n", argv[1]);
    return g_failures == 0 ? 0 : 1;
}
