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

void RenderFrame(FrameHost &host);
void SetupLighting(bool lightsChecked);
void DrawAllObjects();

// The GL part of the resize: aspect, projection and viewport from the
// window's outer size.
void BuildProjection(int outerWidth, int outerHeight);

} // namespace vorn
