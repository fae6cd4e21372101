// Puts glibc's allocator in the state a long-running process settles in,
// in both processes of a comparison. Mesa's software renderer allocates and
// frees large buffers on every draw; with the thresholds left dynamic, each
// process maps, faults in and returns them on every frame, or reuses them,
// depending on its own history, and a heavy frame takes one or two seconds
// by luck. Fixed at the top of their dynamic range, both reuse them.
#pragma once

namespace bench {

void SettleAllocator();

} // namespace bench
