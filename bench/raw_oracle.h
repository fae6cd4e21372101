// What the raw oracles of host_frame_bench share: the command loop, the
// scene recorded by hand and the frame as a minimal program draws it. Each
// platform's oracle (raw_frame_oracle.cpp for Xlib + GLX, win32/ for WGL)
// brings its window: open it, raise and lower it, drain its events, swap,
// and compare its picture with the viewer's.
//
// Commands, one a line on standard input, one answer a line on output:
//   window R G B A DEPTH STENCIL W H [...]  opens the window over the
//       viewer's with the viewer's client size and a context of the same
//       buffers, builds the projection for the outer size W x H and reserves
//       the names 1..30000 as the viewer does; answers "ok CLIENTW CLIENTH
//       R G B A DEPTH STENCIL, GL VERSION" (what it got) or "error TEXT".
//       What follows H is the platform's.
//   scene NAME       records that scene by hand (ids 1..count, the ids of the
//       previous scene beyond that emptied again); answers "ok".
//   frames N         raises its window, draws N frames, lowers its window
//       again (the viewer is then on top for its round); answers the wall
//       and the CPU milliseconds per frame.
//   capture RED ...  compares the viewer's picture (the host has just
//       painted it with the background red RED) with a fresh frame of its
//       own in the same background, pixel by pixel; answers "identical
//       (...)" or "N px differ (...)".
//   quit
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace bench {

class RawOracle {
  public:
    virtual ~RawOracle() = default;

    // The platform's part of "window": the window and its context, made
    // current; answers "ok CLIENTW CLIENTH" or "error TEXT".
    virtual std::string OpenWindow(const int bits[6], std::istringstream &rest) = 0;
    virtual bool HasContext() const = 0;
    // On top of the viewer for a round of its own, or below it.
    virtual void Raise(bool top) = 0;
    // Takes and dispatches what events are pending, as a raw loop does.
    virtual void DrainEvents() = 0;
    virtual void Swap() = 0;
    // The platform's part of "capture": the viewer's picture as shown, top
    // row first, 0xRRGGBB; empty when it cannot be read.
    virtual std::vector<unsigned long> ViewerPixels(std::istringstream &rest) = 0;
    // Its own window's picture as shown, in the same form.
    virtual std::vector<unsigned long> OwnPixels() = 0;

    // Reads and answers commands until "quit" or the end of the input.
    int Serve();

    // One frame as the raw program runs it: pending events, the frame, the
    // swap, and the same clear-colour read the host makes after each frame.
    void Frame(int red);

  private:
    std::string WindowCommand(std::istringstream &args);
    std::string RecordScene(const std::string &name);
    std::string Frames(long count);
    std::string Capture(std::istringstream &args);

    int m_recorded = 0; // ids 1..m_recorded hold the current scene
    long m_frame = 0;   // picks the background of the next frame
};

} // namespace bench
