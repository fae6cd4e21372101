// The allocator thresholds fixed through glibc's mallopt.
#include "settled_allocator.h"

#include <malloc.h>

namespace bench {

void SettleAllocator()
{
    // glibc raises the mapping threshold up to 32 MiB as mapped chunks are
    // freed, and keeps the trim threshold at twice that.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
}

} // namespace bench
