// The waits' event loop for host tests: the library's own pump, as a host
// runs it.
#include "waits.h"

#include "vornviewer.h"

void vorntest::ProcessEvents()
{
    VornProcessMessages();
}
