// A minimal reparenting X11 window manager for tests: it puts each window
// it maps into a frame of the given margins, the frame's corner where the
// window asked to be, and honours every later configure request. As it
// frames a window it reports it at the screen's origin, and only a moment
// later where it is: what a client can see of a real window manager that
// is half-way through framing it.
#pragma once

#include "test_window_manager.h"

#include <QMargins>

#include <map>

class FramingWindowManager : public TestWindowManager {
  public:
    explicit FramingWindowManager(const QMargins &frame);

  private:
    void Handle(const XEvent &event) override;
    void Frame(unsigned long client);
    void Configure(const XEvent &event);

    QMargins m_frame;
    std::map<unsigned long, unsigned long> m_frames; // client window to its frame
};
