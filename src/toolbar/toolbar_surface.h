// What the shared toolbar form asks of a front end: one window of ten push
// buttons in component order, and the few process-wide steps the entry
// points take. Each front end implements it with window-system calls
// alone; when each is called, and what follows, the form decides.
#pragma once

#include "toolbar/toolbar_layout.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace vorn {

class ToolbarForm;

struct ToolbarRect {
    int left;
    int top;
    int width;
    int height;
};

class ToolbarSurface {
  public:
    virtual ~ToolbarSurface() = default;

    // The window's outer size, its frame included where it has one.
    virtual ToolbarSize OuterSize() const = 0;
    // Asks the window system for this outer width, the height as it is.
    virtual void SetOuterWidth(int width) = 0;
    // Asks the window system for this outer height, the width as it is.
    virtual void SetOuterHeight(int height) = 0;
    // Moves the button at index (component order) to this place in the client area.
    virtual void MoveButton(std::size_t index, int left, int top) = 0;
    // Sets the window's caption (UTF-8).
    virtual void SetCaption(const char *caption) = 0;
    // Gives the button at index its tag, its hint (UTF-8, empty: none) and its
    // picture (a resource name; null: none), where the front end shows them.
    virtual void SetButtonFace(std::size_t index, int16_t tag, const char *hint,
                               const char *picture) = 0;
    // The primary screen's rectangle; throws Failure when there is no screen.
    virtual ToolbarRect PrimaryScreen() const = 0;
    // Puts the window's outer corner at this point and shows it, modeless;
    // throws Failure when it cannot be shown.
    virtual void ShowAt(int left, int top) = 0;
    // Puts the outer corner there, shows the window modal and returns once
    // the form is closed (or the message loop is told to end).
    virtual void ShowModalAt(int left, int top) = 0;
    // Wakes the modal loop that ShowModalAt runs, so it sees the form closed.
    virtual void EndModalLoop() = 0;
    // Hides the window.
    virtual void Hide() = 0;
    // Hides a modeless window a close has ended and leaves its destruction
    // to the message loop, once the close has been handled.
    virtual void ReleaseThroughLoop() = 0;
    // Destroys the window, and with it the form, at once.
    virtual void DestroyNow() = 0;
    // Destroys the window, and with it the form, once the window system has
    // left the event the last handler ran in (at once where it allows that).
    virtual void DestroyAfterEvent() = 0;
    // Runs a handler through the front end's error box: a failure is shown
    // and goes no further.
    virtual void RunEventHandler(const std::function<void()> &handler) = 0;
};

// Makes a new hidden toolbar window with its buttons and returns its form;
// throws Failure when it cannot be made.
ToolbarForm &CreateToolbarWindow();
// Makes sure there is a window system to open a toolbar in; throws
// Failure(VORN_PLATFORM_ERROR) when there is none.
void ConnectToolbarWindowSystem();
// True when no user can close a window (a run without a display).
bool NoUserCanCloseToolbar();
// Throws Failure(VORN_PLATFORM_ERROR) when no user could close a modal
// toolbar, which would then wait forever.
void RefuseModalToolbarWithoutUser();

} // namespace vorn
