// The process's CPU time from the POSIX clock of the whole process.
#include "cpu_clock.h"

#include <ctime>

namespace bench {

double ProcessCpuMilliseconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

} // namespace bench
