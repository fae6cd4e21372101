// A minimal X11 window manager for tests: it maps and configures every
// window as asked, except that it refuses toolbar widths below a minimum,
// answering as ICCCM says with the geometry the window keeps. The way a
// real window manager's minimum size meets the toolbar's snapping.
#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;
typedef struct _XDisplay Display;

class MinWidthWindowManager : public QObject {
  public:
    MinWidthWindowManager(unsigned long window, int minWidth);
    ~MinWidthWindowManager() override;

    // False when another window manager runs on the display already.
    bool managing() const { return m_managing; }
    // How many configure requests the window has sent so far.
    int requestCount() const { return m_requests; }
    // Resizes the window the way a drag of its frame does.
    void Drag(int width, int height);

  private:
    void ProcessEvents();

    Display *m_display = nullptr;
    unsigned long m_window;
    int m_minWidth;
    bool m_managing = false;
    int m_requests = 0;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
