// Another program reading the clipboard: writes the CF_DIB it finds there
// (information header, masks or colour table, pixel rows) to the file named
// by its argument. Exit status 0 when it did, 1 when there was no CF_DIB,
// 2 when the file could not be written.
#include <windows.h>

#include <cstdio>

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2)
        return 2;
    if (!OpenClipboard(nullptr))
        return 1;
    int status = 1;
    if (HANDLE data = GetClipboardData(CF_DIB)) {
        const SIZE_T size = GlobalSize(data);
        if (const void *bytes = GlobalLock(data)) {
            status = 2;
            if (FILE *out = _wfopen(argv[1], L"wb")) {
                if (fwrite(bytes, 1, size, out) == size)
                    status = 0;
                fclose(out);
            }
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return status;
}
