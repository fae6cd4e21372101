/* Starts a host program, waits for its viewer window ("VORN OpenGL Viewer",
 * found among that process's own windows, since other tests' viewers may be
 * on the same desktop), closes it as a user's click on its close box does
 * (WM_CLOSE), and returns the host's exit code; 124 when anything takes more
 * than 30 seconds.
 *   run_until_closed HOST.exe */
#include <windows.h>

struct Search {
    DWORD process;
    HWND found;
};

static BOOL CALLBACK FindViewer(HWND window, LPARAM data)
{
    struct Search *search = (struct Search *)data;
    DWORD owner = 0;
    wchar_t title[64];
    GetWindowThreadProcessId(window, &owner);
    if (owner == search->process && GetWindowTextW(window, title, 64) > 0 &&
        lstrcmpW(title, L"VORN OpenGL Viewer") == 0) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

int wmain(int argc, wchar_t **argv)
{
    STARTUPINFOW startup;
    PROCESS_INFORMATION host;
    struct Search search = {0, NULL};
    DWORD code = 124;
    int waited;
    if (argc != 2)
        return 2;
    ZeroMemory(&startup, sizeof startup);
    startup.cb = sizeof startup;
    if (!CreateProcessW(argv[1], NULL, NULL, NULL, FALSE, 0, NULL, NULL, &startup, &host))
        return 125;
    search.process = host.dwProcessId;
    for (waited = 0; waited < 30000 && search.found == NULL; waited += 50) {
        if (WaitForSingleObject(host.hProcess, 50) == WAIT_OBJECT_0)
            break;
        EnumWindows(FindViewer, (LPARAM)&search);
    }
    if (search.found != NULL) {
        Sleep(300); /* a frame or two first */
        PostMessageW(search.found, WM_CLOSE, 0, 0);
    }
    if (WaitForSingleObject(host.hProcess, 30000) == WAIT_OBJECT_0)
        GetExitCodeProcess(host.hProcess, &code);
    else
        TerminateProcess(host.hProcess, 124);
    CloseHandle(host.hThread);
    CloseHandle(host.hProcess);
    return search.found != NULL ? (int)code : 126;
}
