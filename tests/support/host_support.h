// Helpers for tests that act as a host of the shared library: pumping its
// message loop, reading errors and reading pixels back from the screen.
#pragma once

#include "vornviewer.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace hosttest {

// Pumps the library's message loop for about ms milliseconds.
void PumpFor(int ms);
// Pumps until done() holds or timeoutMs has passed; returns done().
bool PumpUntil(const std::function<bool()> &done, int timeoutMs = 5000);

// Drains the error queue; returns the codes in order.
struct Error {
    int code;
    std::string description;
};
std::vector<Error> TakeErrors();

using Rgb = std::array<int, 3>;
// The displayed colour at (x, y) of the viewer's client area, from the top
// left; the viewer's context must be current (it is after OpenGLViewport).
Rgb PixelAt(int x, int y);
bool Near(const Rgb &a, const Rgb &b, int tolerance = 2);

// Opens a viewer and waits until it has shown its first frame.
void OpenViewerAndWait();
// Closes the viewer if one is open, ignoring the error when none is.
void CloseViewerQuietly();

} // namespace hosttest
