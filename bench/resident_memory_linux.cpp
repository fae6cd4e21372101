// Resident memory from /proc/self/status (VmRSS).
#include "resident_memory.h"

#include <fstream>
#include <string>

namespace bench {

// Scans the process status word by word for the resident size, skipping the rest of other lines;
// gives 0 if it is not found.
long ResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

} // namespace bench
