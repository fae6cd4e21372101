/* Closes the window with the given title as a user's click on its close
 * box does (WM_CLOSE), once it has appeared; gives up after 20 seconds. */
#include <windows.h>

int wmain(int argc, wchar_t **argv)
{
    int waited;
    if (argc != 2)
        return 2;
    for (waited = 0; waited < 20000; waited += 50) {
        HWND window = FindWindowW(NULL, argv[1]);
        if (window != NULL) {
            Sleep(300); /* a frame or two first */
            PostMessageW(window, WM_CLOSE, 0, 0);
            return 0;
        }
        Sleep(50);
    }
    return 1;
}
