// What the shared toolbar form asks of a front end: its window of one form,
// ten push buttons in component order, and the few process-wide steps the
// entry points take. Each front end defines the window and implements these
// with window-system calls alone; when each is called, and what follows, the
// form decides.
#pragma once

#include "toolbar/toolbar_layout.h"

#include <cstddef>
#include <cstdint>

namespace vorn {

class ToolbarFormCore;
// The toolbar's window, which each front end defines (and befriends the
// surface in): it derives from its form, and the form refers to it.
class TfrmAttrToolbar3;

struct ToolbarRect {
    int left;
    int top;
    int width;
    int height;
};

struct ToolbarSurface {
    // The window's outer size, its frame included where it has one.
    static ToolbarSize OuterSize(const TfrmAttrToolbar3 &window);
    // Asks the window system for this outer width, the height as it is.
    static void SetOuterWidth(TfrmAttrToolbar3 &window, int width);
    // Asks the window system for this outer height, the width as it is.
    static void SetOuterHeight(TfrmAttrToolbar3 &window, int height);
    // Moves the button at index (component order) to this place in the client area.
    static void MoveButton(TfrmAttrToolbar3 &window, std::size_t index, int left, int top);
    // Sets the window's caption (UTF-8).
    static void SetCaption(TfrmAttrToolbar3 &window, const char *caption);
    // Gives the button at index its tag, its hint (UTF-8, empty: none) and its
    // picture (a resource name; null: none), where the front end shows them.
    static void SetButtonFace(TfrmAttrToolbar3 &window, std::size_t index, int16_t tag,
                              const char *hint, const char *picture);
    // The primary screen's rectangle; throws Failure when there is no screen.
    static ToolbarRect PrimaryScreen();
    // Puts the window's outer corner at this point and shows it, modeless;
    // throws Failure when it cannot be shown.
    static void ShowAt(TfrmAttrToolbar3 &window, int left, int top);
    // Puts the outer corner there, shows the window modal and returns once
    // its form is closed (or the message loop is told to end).
    static void ShowModalAt(TfrmAttrToolbar3 &window, int left, int top);
    // The modal toolbar is closed, though its window may wait for
    // VornDialog's loop or a handler to end: the library's loops stop
    // counting it, and the modal loop ShowModalAt runs sees the form closed.
    static void CloseDecided(TfrmAttrToolbar3 &window);
    // Hides the window.
    static void Hide(TfrmAttrToolbar3 &window);
    // Hides a modeless window a close has ended and leaves its destruction
    // to the message loop, once the close has been handled.
    static void ReleaseThroughLoop(TfrmAttrToolbar3 &window);
    // Destroys the window, and with it its form, at once.
    static void DestroyNow(TfrmAttrToolbar3 &window);
    // Destroys the window, and with it its form, once the window system has
    // left the event the last handler ran in (at once where it allows that).
    static void DestroyAfterEvent(TfrmAttrToolbar3 &window);

    // Makes a new hidden toolbar window with its buttons and returns its
    // form; throws Failure when it cannot be made, Failure(VORN_PLATFORM_ERROR)
    // when there is no window system to open it in.
    static ToolbarFormCore &NewWindow();};

} // namespace vorn
