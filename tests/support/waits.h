// Waiting in tests: for a condition, never for the clock. One patience for
// the whole suite bounds every wait (a broken run ends, a slow one does
// not fail); VORN_TEST_PATIENCE scales it on a slow or loaded machine.
#pragma once

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

namespace vorntest {

// How long any wait lasts before it gives up, in milliseconds: 20 s, times
// VORN_TEST_PATIENCE when that is a number above 0 (2 doubles it). Reaching
// it is a failure, never a measurement.
inline int PatienceMs()
{
    static const int patience = [] {
        const char *scale = std::getenv("VORN_TEST_PATIENCE");
        const double factor = scale != nullptr ? std::atof(scale) : 0.0;
        return static_cast<int>(20000 * (factor > 0 ? factor : 1.0));
    }();
    return patience;
}

// How often a wait looks at its condition.
constexpr int PollMs = 5;

// Polls done, without running any event loop (for a script on a second
// thread, while the GUI thread runs its own); returns done().
inline bool WaitUntil(const std::function<bool()> &done, int timeoutMs = PatienceMs())
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end)
            return done();
        std::this_thread::sleep_for(std::chrono::milliseconds(PollMs));
    }
    return true;
}

// One round of the event loop this test program runs: the library's own
// (VornProcessMessages) for host tests, the platform layer's for tests of
// the internal layers. Each program links exactly one (library_events.cpp
// or platform_events.cpp).
void ProcessEvents();

// Runs the event loop until done() holds or timeoutMs has passed; returns
// done().
bool PumpUntil(const std::function<bool()> &done, int timeoutMs = PatienceMs());

// Runs the event loop for about ms milliseconds: only to let a window
// settle where nothing is checked after it (a test's tear-down).
void PumpFor(int ms);

// Posts a sentinel to this thread's event loop and runs the loop until the
// sentinel has been handled, so everything posted before it has been
// handled too: what a check that something did not happen waits for
// (posted_sentinel.cpp of the toolkit). False when it never was.
bool PumpThroughPosted();

} // namespace vorntest
