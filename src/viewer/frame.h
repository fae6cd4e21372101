// One frame of the viewer in GL terms: clear, lighting, camera, replay of
// the objects, and the projection built on resize. GL and GLU only, so the
// exact call order can be checked against a recording stand-in.
#pragma once

namespace vorn {

// What a frame needs from its window: the pending-message dispatch that
// opens every frame, and the "Lights" check state, read after it.
class FrameHost {
  public:
    virtual void ProcessPendingMessages() = 0;
    virtual bool LightsChecked() const = 0;

  protected:
    ~FrameHost() = default;
};

// True while a display list is being compiled in the current context,
// whoever opened it: GL issued now would go into the list, not the window.
bool DisplayListOpen();

// One frame. Returns false, having issued no GL after the dispatch, when a
// display list is open once the dispatch is done (opened before the paint
// or by a handler it ran): the caller must not swap, and asks for the frame
// again once the list is closed.
bool RenderFrame(FrameHost &host);
void SetupLighting(bool lightsChecked);
// The replay names the lists 0..30000 themselves whatever list base the
// host left, and leaves that base as it found it.
void DrawAllObjects();

// The GL part of the resize: aspect, projection and viewport from the
// window's outer size. Never while DisplayListOpen(): the projection would
// be compiled into the list and replayed by every later frame.
void BuildProjection(int outerWidth, int outerHeight);

} // namespace vorn
