// A benchmark's child process on POSIX: fork and exec over two pipes.
#include "oracle_process.h"

#include <climits>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

std::string SiblingProgram(const char *name)
{
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return std::string("./") + name;
    // readlink writes no terminating zero, so the string is built from the returned length.
    const std::string exe(path, static_cast<size_t>(n));
    const size_t slash = exe.rfind('/');
    return (slash == std::string::npos ? std::string(".") : exe.substr(0, slash)) + "/" + name;
}

bool StartChild(const std::string &path, const std::string &argument, FILE *&to, FILE *&from,
                std::intptr_t &child)
{
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0)
        return false;
    if (pipe(fromChild) != 0) {
        close(toChild[0]);
        close(toChild[1]);
        return false;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        // The duplicates on standard input and output are enough. If the child kept toChild[1], it
        // would hold its own input open and never see end of file when the parent closes its end.
        close(toChild[0]);
        close(toChild[1]);
        close(fromChild[0]);
        close(fromChild[1]);
        if (argument.empty())
            execl(path.c_str(), path.c_str(), static_cast<char *>(nullptr));
        else
            execl(path.c_str(), path.c_str(), argument.c_str(), static_cast<char *>(nullptr));
        // Reached only when exec fails. _exit skips flushing the stdio buffers copied from the
        // parent; StartChild still returns true there, and the first Ask fails on end of file.
        _exit(127);
    }
    close(toChild[0]);
    // While the parent held this write end, reading from the child could never report end of file.
    close(fromChild[1]);
    if (pid < 0) {
        close(toChild[1]);
        close(fromChild[0]);
        return false;
    }
    child = pid;
    to = fdopen(toChild[1], "w");
    from = fdopen(fromChild[0], "r");
    return to != nullptr && from != nullptr;
}

void WaitForChild(std::intptr_t child)
{
    waitpid(static_cast<pid_t>(child), nullptr, 0);
}

} // namespace bench
