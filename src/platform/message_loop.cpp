// The refusal of a wait no user could end, the same on every platform.
#include "platform/message_loop.h"

#include "platform/failure.h"
#include "vornviewer.h"

namespace vorn::platform {

void RefuseWithoutUser()
{
    if (NoUserCanClose())
        throw Failure(VORN_PLATFORM_ERROR,
                      "no user can close this window without a display (VORNVIEWER_HEADLESS=1)");
}

} // namespace vorn::platform
