/* A headless host that opens each kind of window the library can show
 * without a display (a viewer twice, the toolbar), saves and closes: with
 * XDG_RUNTIME_DIR set, nothing may appear on stderr (headless_quiet_test.sh).
 * Usage: headless_quiet_host PICTURE */
#include <vornviewer.h>

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    VornToolbarOne(0);
    OpenGLViewport(0);
    OpenGLViewport(0);
    RefreshView();
    VornProcessMessages();
    VornSaveFrame(argv[1]);
    VornCloseToolbarOne();
    CloseGLViewPort();
    VornProcessMessages();
    return VornGetError(NULL) == VORN_NO_ERROR ? 0 : 1;
}
