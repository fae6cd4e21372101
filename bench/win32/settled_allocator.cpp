// Under Wine, Mesa runs on the Unix side of the process and allocates with
// glibc's malloc, which a Windows program cannot reach: the same thresholds
// are set for every process of the run from outside, in the environment
// (GLIBC_TUNABLES, as the README's command does), and there is nothing to
// do here.
#include "settled_allocator.h"

namespace bench {

void SettleAllocator() {}

} // namespace bench
