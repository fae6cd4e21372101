// The raw GLX oracle as a child process: started from beside this
// executable, driven by one command line at a time over a pipe, answering
// with one line over another.
#pragma once

#include <cstdio>
#include <string>
#include <sys/types.h>

namespace bench {

class OracleProcess {
  public:
    OracleProcess() = default;
    ~OracleProcess();
    OracleProcess(const OracleProcess &) = delete;
    OracleProcess &operator=(const OracleProcess &) = delete;

    // Starts the executable `name` from this executable's folder.
    bool Start(const char *name);
    // Sends one command and reads the one-line answer; false when the
    // oracle has gone away.
    bool Ask(const std::string &command, std::string &answer);

  private:
    pid_t m_pid = -1;
    FILE *m_to = nullptr;
    FILE *m_from = nullptr;
};

} // namespace bench
