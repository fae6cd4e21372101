// The part every test window manager of the toolbar tests shares: a display
// connection of its own that takes the window manager's place (redirecting
// the root's children) and hands each event it receives to the manager.
#pragma once

#include <QObject>
#include <QRect>

#include <memory>

class QSocketNotifier;
typedef struct _XDisplay Display;
typedef union _XEvent XEvent;

class TestWindowManager : public QObject {
  public:
    ~TestWindowManager() override;

    // False when another window manager runs on the display already.
    bool managing() const { return m_managing; }
    // Where a window really is, in root coordinates, as the server has it.
    QRect Geometry(unsigned long window) const;
    // Pings window (_NET_WM_PING) and runs the event loop until the answer
    // has come back to this manager: the window's toolkit has handled all
    // that this manager sent it before, and this manager all the requests
    // it made in turn. False when no answer came.
    bool PingThrough(unsigned long window);
    // Pings window until its geometry is the same before and after a ping's
    // round trip: nothing more is on its way. False when it never settles.
    bool Settle(unsigned long window);

  protected:
    TestWindowManager();

    virtual void Handle(const XEvent &event) = 0;
    // Tells a window the geometry it has, in root coordinates, the way
    // ICCCM has a window manager do it: a synthetic ConfigureNotify.
    void Report(unsigned long window, int x, int y, int width, int height);
    // Carries out a ConfigureRequest as asked, but with this width.
    void Grant(const XEvent &request, int width);

    Display *m_display = nullptr;

  private:
    void ProcessEvents();

    bool m_managing = false;
    unsigned long m_pingAnswered = 0;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
