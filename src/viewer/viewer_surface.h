// What each front end provides the shared viewer form (viewer_form.h): its
// window, its OpenGL context and the calls of its window system. The form
// holds the viewer's state and every rule about it and reaches its window
// only through these functions; a front end's window class derives from the
// form and implements them, and creates its window in its constructor.
#pragma once

#include <string>

namespace vorn {

// A size in the window system's units.
struct SurfaceSize {
    int width = 0;
    int height = 0;
};

// The context current when a handler made the viewer's own current, for
// RestoreContext; what it holds is the front end's.
struct SavedContext {
    void *context = nullptr;
    void *drawable = nullptr;
    bool switched = false;
};

class ViewerSurface {
  public:
    // Makes the viewer's context current; false when it has none.
    virtual bool MakeContextCurrent() = 0;
    // Notes which context is current now, before MakeContextCurrent.
    virtual SavedContext SaveContext() const = 0;
    // Makes the context noted by SaveContext current again, or the current
    // viewer's when that one has gone meanwhile.
    virtual void RestoreContext(const SavedContext &saved) = 0;
    // The window's outer size, its frame included, from which the
    // projection is built.
    virtual SurfaceSize OuterSize() const = 0;
    // The client area's size in device pixels, which the frame fills.
    virtual SurfaceSize ClientSize() const = 0;
    // Shows the frame just rendered: swaps the window's buffers.
    virtual void ShowFrame() = 0;
    // Asks the window system for one paint at the next dispatch of any loop;
    // several requests before it give one paint.
    virtual void PostPaint() = 0;
    // Shows the context menu for a press at client point (x, y): its top
    // edge at the frame's corner plus that point, centred there.
    virtual void ShowPopupMenu(int x, int y) = 0;
    // Shows a text in the viewer's message box, modal to the window.
    virtual void ShowText(const std::string &text) = 0;
    // Sets the check mark of the menu's Lights item, the one store of the
    // lighting set-up.
    virtual void SetLightsChecked(bool checked) = 0;
    // Destroys the window, and with it the form, at once.
    virtual void DestroyNow() = 0;
    // Carries out a close held back while a handler of the viewer ran, now
    // that the outermost one has returned: the window and the form go.
    virtual void DestroyHeldBack() = 0;

  protected:
    ViewerSurface() = default;
    ~ViewerSurface() = default;
    ViewerSurface(const ViewerSurface &) = delete;
    ViewerSurface &operator=(const ViewerSurface &) = delete;
};

} // namespace vorn
