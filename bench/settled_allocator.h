// Puts glibc's allocator in the state a long-running process settles in,
// in both processes of a comparison. Mesa's software renderer allocates and
// frees large buffers on every draw; with the thresholds left dynamic, each
// process maps, faults in and returns them on every frame, or reuses them,
// depending on its own history, and a heavy frame takes one or two seconds
// by luck. Fixed at the top of their dynamic range, both reuse them.
#pragma once

#include <malloc.h>

namespace bench {

inline void SettleAllocator()
{
    // glibc raises the mapping threshold up to 32 MiB as mapped chunks are
    // freed, and keeps the trim threshold at twice that.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
}

} // namespace bench
