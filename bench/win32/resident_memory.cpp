// Resident memory as the working set GetProcessMemoryInfo reports (kernel32's
// K32 entry, Windows 7 and later). System DLLs: kernel32.
#include "resident_memory.h"

#include <windows.h>

#include <psapi.h>

namespace bench {

long ResidentKilobytes()
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return 0;
    return static_cast<long>(counters.WorkingSetSize / 1024);
}

} // namespace bench
