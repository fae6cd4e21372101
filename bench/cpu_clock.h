// The CPU time of the whole process (every thread, Mesa's rendering threads
// included), beside the wall clock: it leaves out the time spent waiting for
// a core on a busy machine.
#pragma once

#include <ctime>

namespace bench {

inline double ProcessCpuMilliseconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

} // namespace bench
