// Talking to and stopping a benchmark's child process; starting it is the
// platform's (StartChild).
#include "oracle_process.h"

namespace bench {

OracleProcess::~OracleProcess()
{
    // The pipes are closed before the wait: fclose flushes "quit" and then ends the child's input,
    // so a child reading commands can finish instead of leaving WaitForChild blocked.
    if (m_to != nullptr) {
        std::fputs("quit\n", m_to);
        std::fclose(m_to);
    }
    if (m_from != nullptr)
        std::fclose(m_from);
    if (m_child != 0)
        WaitForChild(m_child);
}

bool OracleProcess::Start(const char *name, const std::string &argument)
{
    return StartChild(SiblingProgram(name), argument, m_to, m_from, m_child);
}

bool OracleProcess::Ask(const std::string &command, std::string &answer)
{
    if (m_to == nullptr || m_from == nullptr)
        return false;
    // Without the flush the command could stay in the buffer while both processes wait for each
    // other.
    if (std::fprintf(m_to, "%s\n", command.c_str()) < 0 || std::fflush(m_to) != 0)
        return false;
    answer.clear();
    for (int c = std::fgetc(m_from); c != '\n'; c = std::fgetc(m_from)) {
        if (c == EOF)
            return false;
        // Dropping carriage returns makes a "\r\n" answer compare equal to a plain one, such as
        // "ok".
        if (c != '\r')
            answer.push_back(static_cast<char>(c));
    }
    return true;
}

} // namespace bench
