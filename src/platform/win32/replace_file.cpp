// The write-then-rename file writer.
#include "platform/win32/replace_file.h"

#include "platform/win32/system_failure.h"
#include "platform/win32/wide_text.h"

#include <windows.h>

#include <algorithm>
#include <atomic>

namespace vorn::platform {
namespace {

[[noreturn]] void ThrowFileError(const char *what, const std::wstring &path, DWORD error)
{
    ThrowFileFailure(what, WideToUtf8(path), error);
}

// The absolute form of path, as the system would resolve it now (forward
// slashes, "." and ".." included); path itself when it cannot be formed.
std::wstring FullPath(const std::wstring &path)
{
    std::wstring full(std::max<std::size_t>(path.size() + 1, MAX_PATH), L'\0');
    for (;;) {
        const DWORD length =
            GetFullPathNameW(path.c_str(), DWORD(full.size()), full.data(), nullptr);
        if (length == 0)
            return path;
        if (length < full.size()) {
            full.resize(length);
            return full;
        }
        full.resize(length); // the size asked for, its terminator included
    }
}

// The name the file calls take for a full path: as it is while it fits
// MAX_PATH, else in the \\?\ form, which has no such limit.
std::wstring SystemName(const std::wstring &full)
{
    if (full.size() < MAX_PATH || full.rfind(L"\\\\?\\", 0) == 0 || full.rfind(L"\\\\.\\", 0) == 0)
        return full;
    if (full.rfind(L"\\\\", 0) == 0)
        return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

// The folder part of path with its closing separator ("C:" for "C:name",
// empty for a bare name in the current folder).
std::wstring FolderOf(const std::wstring &path)
{
    const std::size_t slash = path.find_last_of(L"\\/");
    if (slash == std::wstring::npos)
        return path.size() >= 2 && path[1] == L':' ? path.substr(0, 2) : std::wstring();
    return path.substr(0, slash + 1);
}

std::wstring Hex(unsigned long value)
{
    static const wchar_t Digits[] = L"0123456789ABCDEF";
    std::wstring text;
    do {
        text.insert(text.begin(), Digits[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    return text;
}

// Makes a new, empty temporary file in folder (a full path with its
// closing separator) and opens it for writing; its system name goes to
// name. Returns INVALID_HANDLE_VALUE with the last error set on failure.
HANDLE CreateTemporaryFile(const std::wstring &folder, std::wstring &name)
{
    static std::atomic<unsigned long> counter{GetTickCount()};
    const std::wstring process = Hex(GetCurrentProcessId());
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = SystemName(folder + L"vrn" + process + L"-" + Hex(counter++) + L".tmp");
        HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
            return file;
    }
    return INVALID_HANDLE_VALUE;
}

// The temporary file could not be made: a folder that is not there is
// said so, as the other build's system says it; anything else in the
// system's words.
[[noreturn]] void ThrowCreateError(const std::wstring &path, const std::wstring &folder,
                                   DWORD error)
{
    if (error == ERROR_PATH_NOT_FOUND || error == ERROR_FILE_NOT_FOUND ||
        error == ERROR_DIRECTORY) {
        const DWORD attributes = GetFileAttributesW(SystemName(folder).c_str());
        const DWORD why = GetLastError();
        if (attributes == INVALID_FILE_ATTRIBUTES &&
            (why == ERROR_FILE_NOT_FOUND || why == ERROR_PATH_NOT_FOUND))
            ThrowFileFailure("Cannot create file", WideToUtf8(path), "The folder does not exist");
    }
    ThrowFileError("Cannot create file", path, error);
}

// The attributes of a replaced file that the new one takes on.
constexpr DWORD KeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                 FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// Puts temporary in the place of the existing file target as Windows' own
// replacement does, so that the file keeps its access list, owner,
// attributes and creation time: a plain rename would leave it with those
// of a new file, which inherits the folder's. True when done; false, with
// temporary still there, where only the rename can finish: the target is
// gone meanwhile, or the system has taken the old file away but could not
// move the new one in (its two failures that leave temporary under its
// own name). Any other refusal leaves the target as it was and throws.
bool ReplaceExisting(const std::wstring &target, const std::wstring &temporary,
                     const std::wstring &path)
{
    if (ReplaceFileW(target.c_str(), temporary.c_str(), nullptr, 0, nullptr, nullptr))
        return true;
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_UNABLE_TO_MOVE_REPLACEMENT ||
        error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2)
        return false;
    DeleteFileW(temporary.c_str());
    ThrowFileError("Cannot create file", path, error);
}

} // namespace

void WriteFileReplacing(const std::wstring &path, const std::vector<uint8_t> &bytes)
{
    const std::wstring full = FullPath(path);
    const std::wstring target = SystemName(full);
    // Windows refuses to open a read-only file for writing; a rename over it
    // may get through where the process may do anything (Wine run by root),
    // so the attribute is honoured here before anything is written.
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0)
        ThrowFileError("Cannot create file", path, ERROR_ACCESS_DENIED);

    const std::wstring folder = FolderOf(full);
    std::wstring temporary;
    HANDLE file = CreateTemporaryFile(folder, temporary);
    if (file == INVALID_HANDLE_VALUE)
        ThrowCreateError(path, folder, GetLastError());

    const auto fail = [&](const char *what) {
        const DWORD error = GetLastError();
        CloseHandle(file);
        DeleteFileW(temporary.c_str());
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

    if (attributes != INVALID_FILE_ATTRIBUTES) {
        // Windows' replacement carries these over itself; Wine's does not,
        // so they are set first. The contents matter more than these: a
        // refusal here does not stop the save.
        SetFileAttributesW(temporary.c_str(), attributes & KeptAttributes);
        if (ReplaceExisting(target, temporary, path))
            return;
    }
    if (!MoveFileExW(temporary.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = GetLastError();
        DeleteFileW(temporary.c_str());
        ThrowFileError("Cannot create file", path, error);
    }
}

} // namespace vorn::platform
