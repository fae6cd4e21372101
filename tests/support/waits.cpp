// The event-loop waits; the loop itself is the program's (ProcessEvents).
#include "waits.h"

namespace vorntest {

// The condition is checked after a round of events and before the deadline, so even a timeout of 0
// gives it one chance.
bool PumpUntil(const std::function<bool()> &done, int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        ProcessEvents();
        if (done())
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(PollMs));
    }
}

// The deadline is checked last, so at least one round runs, even for 0 ms.
void PumpFor(int ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
        ProcessEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(PollMs));
    } while (std::chrono::steady_clock::now() < end);
}

} // namespace vorntest
