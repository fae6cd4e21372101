// The one line each start-up program writes when its first frame has
// painted: "painted MS CPU", MS the milliseconds since its process was
// created, measured inside it (the parent measures from its CreateProcessW
// as well), CPU the process's CPU milliseconds until then, which waiting for
// a core on a busy machine leaves out.
#pragma once

#include <windows.h>

#include <cstdio>

namespace bench {

inline void ReportFirstFrame()
{
    FILETIME created, exited, kernel, user, now;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    GetSystemTimeAsFileTime(&now);
    const auto ticks = [](const FILETIME &t) {
        return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
    };
    // 100-nanosecond units.
    std::printf("painted %.3f %.3f\n", double(ticks(now) - ticks(created)) / 1e4,
                double(ticks(kernel) + ticks(user)) / 1e4);
    std::fflush(stdout);
}

} // namespace bench
