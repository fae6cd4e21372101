// The write-then-rename file writer.
#include "platform/win32/replace_file.h"

#include "platform/win32/system_failure.h"
#include "platform/win32/wide_text.h"

#include <windows.h>

#include <algorithm>

namespace vorn::platform {
namespace {

[[noreturn]] void ThrowFileError(const char *what, const std::wstring &path, DWORD error)
{
    ThrowFileFailure(what, WideToUtf8(path), error);
}

std::wstring FolderOf(const std::wstring &path)
{
    const std::size_t slash = path.find_last_of(L"\\/");
    if (slash == std::wstring::npos)
        return path.size() >= 2 && path[1] == L':' ? path.substr(0, 2) : L".";
    return path.substr(0, slash + 1);
}

} // namespace

void WriteFileReplacing(const std::wstring &path, const std::vector<uint8_t> &bytes)
{
    // Windows refuses to open a read-only file for writing; a rename over it
    // may get through where the process may do anything (Wine run by root),
    // so the attribute is honoured here before anything is written.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0)
        ThrowFileError("Cannot create file", path, ERROR_ACCESS_DENIED);

    wchar_t temporary[MAX_PATH + 16] = {};
    if (GetTempFileNameW(FolderOf(path).c_str(), L"vrn", 0, temporary) == 0)
        ThrowFileError("Cannot create file", path, GetLastError());

    HANDLE file = CreateFileW(temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        DeleteFileW(temporary);
        ThrowFileError("Cannot create file", path, error);
    }
    const auto fail = [&](const char *what) {
        const DWORD error = GetLastError();
        CloseHandle(file);
        DeleteFileW(temporary);
        ThrowFileError(what, path, error);
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 24));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0)
            fail("Cannot write file");
        done += written;
    }
    if (!FlushFileBuffers(file))
        fail("Cannot write file");
    CloseHandle(file);

    if (!MoveFileExW(temporary, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = GetLastError();
        DeleteFileW(temporary);
        ThrowFileError("Cannot create file", path, error);
    }
}

} // namespace vorn::platform
