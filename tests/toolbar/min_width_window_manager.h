// A minimal X11 window manager for tests: it maps and configures every
// window as asked, except that it refuses toolbar widths below a minimum,
// answering as ICCCM says with the geometry the window keeps. The way a
// real window manager's minimum size meets the toolbar's snapping.
#pragma once

#include "support/qt/test_window_manager.h"

class MinWidthWindowManager : public TestWindowManager {
  public:
    MinWidthWindowManager(unsigned long window, int minWidth);

    // How many configure requests the window has sent so far.
    int requestCount() const { return m_requests; }
    // Resizes the window the way a drag of its frame does.
    void Drag(int width, int height);

  private:
    void Handle(const XEvent &event) override;

    unsigned long m_window;
    int m_minWidth;
    int m_requests = 0;
};
