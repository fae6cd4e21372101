// The CPU time of the whole process (every thread, Mesa's rendering threads
// included), beside the wall clock: it leaves out the time spent waiting for
// a core on a busy machine. One definition per platform.
#pragma once

namespace bench {

double ProcessCpuMilliseconds();

} // namespace bench
