// A minimal reparenting X11 window manager for tests: it puts each window
// it maps into a frame of the given margins and honours every later
// configure request. Real window managers differ in where they put the
// frame of a new window, and both ways are here.
#pragma once

#include "support/qt/test_window_manager.h"

#include <QMargins>

#include <map>

class FramingWindowManager : public TestWindowManager {
  public:
    enum class Placement {
        // The frame's corner goes where the window asked to be, so the
        // client area moves. It is first reported at the screen's origin,
        // and only a moment later where it is: what a client can see of a
        // window manager half-way through framing it.
        FrameWhereAsked,
        // The client area stays where it is and the frame goes round it.
        ClientStays,
    };

    FramingWindowManager(const QMargins &frame, Placement placement);

  private:
    void Handle(const XEvent &event) override;
    void Frame(unsigned long client);
    void Configure(const XEvent &event);

    QMargins m_frame;
    Placement m_placement;
    std::map<unsigned long, unsigned long> m_frames; // client window to its frame
};
