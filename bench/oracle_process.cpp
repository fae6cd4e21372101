// Starting, talking to and stopping the oracle child process.
#include "oracle_process.h"

#include <climits>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {
namespace {

std::string OwnFolder()
{
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return ".";
    const std::string exe(path, static_cast<size_t>(n));
    const size_t slash = exe.rfind('/');
    return slash == std::string::npos ? "." : exe.substr(0, slash);
}

} // namespace

OracleProcess::~OracleProcess()
{
    if (m_to != nullptr) {
        std::fputs("quit\n", m_to);
        std::fclose(m_to);
    }
    if (m_from != nullptr)
        std::fclose(m_from);
    if (m_pid > 0)
        waitpid(m_pid, nullptr, 0);
}

bool OracleProcess::Start(const char *name)
{
    const std::string path = OwnFolder() + "/" + name;
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0)
        return false;
    if (pipe(fromChild) != 0) {
        close(toChild[0]);
        close(toChild[1]);
        return false;
    }
    m_pid = fork();
    if (m_pid == 0) {
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        close(toChild[0]);
        close(toChild[1]);
        close(fromChild[0]);
        close(fromChild[1]);
        execl(path.c_str(), path.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    if (m_pid < 0) {
        close(toChild[1]);
        close(fromChild[0]);
        return false;
    }
    m_to = fdopen(toChild[1], "w");
    m_from = fdopen(fromChild[0], "r");
    return m_to != nullptr && m_from != nullptr;
}

bool OracleProcess::Ask(const std::string &command, std::string &answer)
{
    if (m_to == nullptr || m_from == nullptr)
        return false;
    if (std::fprintf(m_to, "%s\n", command.c_str()) < 0 || std::fflush(m_to) != 0)
        return false;
    answer.clear();
    for (int c = std::fgetc(m_from); c != '\n'; c = std::fgetc(m_from)) {
        if (c == EOF)
            return false;
        answer.push_back(static_cast<char>(c));
    }
    return true;
}

} // namespace bench
