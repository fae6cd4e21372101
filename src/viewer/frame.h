// One frame of the viewer in GL terms: clear, lighting, camera, replay of
// the objects, and the projection built on resize. GL and GLU only, so the
// exact call order can be checked against a recording stand-in.
#pragma once

#include <memory>

namespace vorn {

// What a frame needs from its window: the pending-message dispatch that
// opens every frame, and the "Lights" check state, read after it.
class FrameHost {
  public:
    virtual void ProcessPendingMessages() = 0;
    virtual bool LightsChecked() const = 0;

    // Expires when the host is destroyed. A dispatch can deliver a close
    // that destroys the window (a window manager's close box, with no
    // handler of the window running to hold it back); whoever holds the
    // host across a dispatch looks here before touching it again.
    std::weak_ptr<const void> Liveness() const { return m_alive; }

  protected:
    FrameHost() = default;
    ~FrameHost() = default;
    FrameHost(const FrameHost &) = delete;
    FrameHost &operator=(const FrameHost &) = delete;

  private:
    std::shared_ptr<const char> m_alive = std::make_shared<const char>();
};

// True while a display list is being compiled in the current context,
// whoever opened it: GL issued now would go into the list, not the window.
bool DisplayListOpen();

// One frame. Returns false, having issued no GL after the dispatch, when
// the dispatch destroyed host (host.Liveness() has expired: the caller must
// not touch host again), or when a display list is open once the dispatch
// is done (opened before the paint or by a handler it ran): the caller must
// not swap, and asks for the frame again once the list is closed.
bool RenderFrame(FrameHost &host);
void SetupLighting(bool lightsChecked);
// The replay names the lists 0..30000 themselves whatever list base the
// host left, and leaves that base as it found it.
void DrawAllObjects();

// The GL part of the resize: the aspect and projection from the window's
// outer size, the viewport from the same size in device pixels (the two
// differ on a scaled screen only). Never while DisplayListOpen(): the
// projection would be compiled into the list and replayed by every later
// frame.
void BuildProjection(int outerWidth, int outerHeight, int viewportWidth, int viewportHeight);

} // namespace vorn
