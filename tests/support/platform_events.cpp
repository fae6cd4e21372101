// The waits' event loop for tests of the internal layers: the platform
// layer's pump, which VornProcessMessages runs for a host.
#include "waits.h"

#include "platform/message_loop.h"

void vorntest::ProcessEvents()
{
    vorn::platform::ProcessMessages();
}
