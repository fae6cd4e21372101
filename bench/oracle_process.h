// A child process of a benchmark (the raw oracle, or one side of a
// comparison): started from beside this executable, driven by one command
// line at a time over a pipe, answering with one line over another.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace bench {

class OracleProcess {
  public:
    OracleProcess() = default;
    ~OracleProcess();
    OracleProcess(const OracleProcess &) = delete;
    OracleProcess &operator=(const OracleProcess &) = delete;

    // Starts the program `name` (without ".exe") from this executable's
    // folder, with one optional argument.
    bool Start(const char *name, const std::string &argument = std::string());
    // Sends one command and reads the one-line answer; false when the
    // oracle has gone away.
    bool Ask(const std::string &command, std::string &answer);

  private:
    std::intptr_t m_child = 0; // the platform's process id or handle; 0: none
    FILE *m_to = nullptr;
    FILE *m_from = nullptr;
};

// What each platform provides for it (oracle_child_posix.cpp, win32/).
// Starts the program at `path` with its standard input and output on pipes
// whose other ends come back as to and from; false when it cannot.
bool StartChild(const std::string &path, const std::string &argument, FILE *&to, FILE *&from,
                std::intptr_t &child);
// Waits for the child to end and lets go of it.
void WaitForChild(std::intptr_t child);
// The path of the program `name` beside this executable.
std::string SiblingProgram(const char *name);

} // namespace bench
