// The Linux host's platform part: the oracle finds the viewer's window and
// reads its picture through X itself.
#include "host_platform.h"

#include <cstdlib>

namespace bench {

const char OracleProgram[] = "raw_frame_oracle";

std::string RunConditions()
{
    const char *idle = std::getenv("QT_QPA_UPDATE_IDLE_TIME");
    return std::string("QT_QPA_UPDATE_IDLE_TIME=") + (idle != nullptr ? idle : "(unset)");
}

std::string ViewerWindowWords()
{
    return std::string();
}

std::string CaptureCommand(int red)
{
    return "capture " + std::to_string(red);
}

} // namespace bench
