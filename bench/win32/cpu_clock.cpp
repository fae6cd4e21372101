// The process's CPU time from GetProcessTimes: kernel plus user time of all
// its threads (under Wine, Mesa's threads on the Unix side included).
// System DLLs: kernel32.
#include "cpu_clock.h"

#include <windows.h>

namespace bench {

double ProcessCpuMilliseconds()
{
    FILETIME created, exited, kernel, user;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user))
        return 0;
    const auto ticks = [](const FILETIME &t) {
        return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
    };
    // 100-nanosecond units.
    return double(ticks(kernel) + ticks(user)) / 1e4;
}

} // namespace bench
