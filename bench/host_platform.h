// What host_frame_bench needs of its platform beyond the exports: one
// definition each in host_platform_x11.cpp and win32/host_platform.cpp.
#pragma once

#include <string>

namespace bench {

// The raw oracle's program, beside the host's.
extern const char OracleProgram[];
// The settings of the run that move the figures, for the report's head.
std::string RunConditions();
// What the oracle's "window" command carries after the viewport here (under
// Windows the viewer's pixel format and window, which X finds by itself).
std::string ViewerWindowWords();
// The "capture RED ..." command for the viewer's picture as it shows now.
std::string CaptureCommand(int red);

} // namespace bench
