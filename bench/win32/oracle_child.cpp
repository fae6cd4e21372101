// A benchmark's child process on Windows: CreateProcessW with its standard
// input and output on two anonymous pipes, the other ends wrapped as C
// streams. System DLLs: kernel32.
#include "oracle_process.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

namespace bench {
namespace {

// Starts a program with its standard input and output on pipes and gives the caller a stream for
// each direction and a process handle. StartChild keeps one end of each pipe and passes it to
// Stream, which takes over its ownership. The process handle stays open until WaitForChild closes
// it, so it can be waited for only once.
std::wstring Wide(const std::string &text)
{
    std::wstring wide;
    // With length -1 the count includes the terminating null: "abc" gives n = 4 and a string of 3.
    // Empty text gives 1 and a failure 0, and both return an empty string.
    const int n = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
    if (n > 1) {
        wide.resize(static_cast<size_t>(n - 1));
        MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, &wide[0], n);
    }
    return wide;
}

FILE *Stream(HANDLE pipe, int flags, const char *mode)
{
    // On success the descriptor owns the pipe handle, and closing the stream closes both; on
    // failure it must be closed here.
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(pipe), flags);
    if (fd < 0) {
        CloseHandle(pipe);
        return nullptr;
    }
    return _fdopen(fd, mode);
}

} // namespace

std::string SiblingProgram(const char *name)
{
    char path[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string exe(path, n);
    const size_t slash = exe.find_last_of("\\/");
    return (slash == std::string::npos ? std::string(".") : exe.substr(0, slash)) + "\\" + name +
           ".exe";
}

bool StartChild(const std::string &path, const std::string &argument, FILE *&to, FILE *&from,
                std::intptr_t &child)
{
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE childIn = nullptr, toChild = nullptr, fromChild = nullptr, childOut = nullptr;
    if (!CreatePipe(&childIn, &toChild, &inherit, 0))
        return false;
    if (!CreatePipe(&fromChild, &childOut, &inherit, 0)) {
        CloseHandle(childIn);
        CloseHandle(toChild);
        return false;
    }
    // Only the child's ends are inherited.
    SetHandleInformation(toChild, HANDLE_FLAG_INHERIT, 0);
    // If the child inherited the parent's writing end, it would not see the end of its input once
    // the parent closed its stream.
    SetHandleInformation(fromChild, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = childIn;
    startup.hStdOutput = childOut;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    std::wstring command = L"\"" + Wide(path) + L"\"";
    if (!argument.empty())
        command += L" " + Wide(argument);
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into the command line, so it gets a modifiable buffer.
    const BOOL started = CreateProcessW(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr,
                                        nullptr, &startup, &process);
    // The parent's copies have to go: with childOut still open here, reading would not reach the
    // end of the stream when the child exits.
    CloseHandle(childIn);
    CloseHandle(childOut);
    if (!started) {
        CloseHandle(toChild);
        CloseHandle(fromChild);
        return false;
    }
    CloseHandle(process.hThread);
    child = reinterpret_cast<std::intptr_t>(process.hProcess);
    to = Stream(toChild, _O_WRONLY | _O_BINARY, "wb");
    from = Stream(fromChild, _O_RDONLY | _O_BINARY, "rb");
    return to != nullptr && from != nullptr;
}

void WaitForChild(std::intptr_t child)
{
    const HANDLE process = reinterpret_cast<HANDLE>(child);
    // There is no time limit, so this returns only once the child has ended.
    WaitForSingleObject(process, INFINITE);
    CloseHandle(process);
}

} // namespace bench
