// What a raw program doing the viewer's job does around the frame's GL, in
// the context current: the set-up after its context is made, and one frame
// of the benchmarks' camera in one of their backgrounds. The raw oracles and
// the plain start-up program share it.
#pragma once

namespace bench {

// The projection for the outer window size, light 0's direction and the
// reserved list names 1..30000, as the viewer sets its context up.
void DirectContextSetUp(int outerWidth, int outerHeight);

// DirectFrame with the background red `red` (grey green and blue), the
// viewer's light and the benchmarks' camera.
void DirectBackgroundFrame(int red);

} // namespace bench
