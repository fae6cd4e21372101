// What each front end provides the shared viewer form (viewer_form.h): its
// window, its OpenGL context and the calls of its window system. The form
// holds the viewer's state and every rule about it and reaches its window
// only through these functions, declared once here; each front end defines
// them in its own files with window-system calls alone, and its window class
// derives from the form and creates its window in its constructor.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

// The viewer's window, which each front end defines (and befriends the
// surface in): it derives from the form, and the form refers to it.
class TfrmVornOpenGL;

class CapturedPicture;

// One filter of the Save dialog: its text, such as "Bitmaps (*.bmp)", and
// the extension a bare name gets with it chosen, such as "bmp".
struct SaveFilter {
    std::string description;
    std::string extension;
};

struct ViewerSurface {
    // Makes the viewer's context current; false when it has none.
    static bool MakeContextCurrent(TfrmVornOpenGL &window);
    // Notes which context is current now, before MakeContextCurrent.
    static SavedContext SaveContext(const TfrmVornOpenGL &window);
    // Makes the context noted by SaveContext current again, or the current
    // viewer's when that one has gone meanwhile.
    static void RestoreContext(TfrmVornOpenGL &window, const SavedContext &saved);
    // The window's outer size, its frame included, from which the
    // projection's aspect is built; in the window system's logical units.
    static SurfaceSize OuterSize(const TfrmVornOpenGL &window);
    // The same outer size in device pixels, which the viewport spans: on a
    // scaled screen the frame fills the client area at its full resolution.
    static SurfaceSize ViewportSize(const TfrmVornOpenGL &window);
    // The client area's size in device pixels, which the frame fills.
    static SurfaceSize ClientSize(const TfrmVornOpenGL &window);
    // Shows the frame just rendered: swaps the window's buffers.
    static void ShowFrame(TfrmVornOpenGL &window);
    // Asks the window system for one paint at the next dispatch of any loop;
    // several requests before it give one paint.
    static void PostPaint(TfrmVornOpenGL &window);
    // Dispatches the messages pending for the process, as every frame does
    // first; it may deliver a close that destroys the window.
    static void ProcessPendingMessages(TfrmVornOpenGL &window);
    // Shows the context menu for a press at client point (x, y): its top
    // edge at the frame's corner plus that point, centred there.
    static void ShowPopupMenu(TfrmVornOpenGL &window, int x, int y);
    // Shows a text in the viewer's message box, modal to the window.
    static void ShowText(TfrmVornOpenGL &window, const std::string &text);
    // The check mark of the menu's Lights item, the one store of the
    // lighting set-up.
    static bool LightsChecked(const TfrmVornOpenGL &window);
    // Sets the check mark of the menu's Lights item.
    static void SetLightsChecked(TfrmVornOpenGL &window, bool checked);
    // The window's close is decided, though its destruction may wait for a
    // handler: the library's loops stop counting it as open.
    static void CloseDecided(TfrmVornOpenGL &window);
    // Destroys the window, and with it the form, at once.
    static void DestroyNow(TfrmVornOpenGL &window);
    // Carries out a close held back while a handler of the viewer ran, now
    // that the outermost one has returned: the window and the form go.
    static void DestroyHeldBack(TfrmVornOpenGL &window);

    // Opening a viewer, whose rules are shared (viewer_entry_points.cpp).
    // Makes a viewer window, connecting the library to the window system
    // first if need be, and shows it centred; its form becomes the current
    // viewer once shown, unless a close has come meanwhile.
    static void OpenWindow();

    // The image commands' window-system part (image_output.cpp): the shared
    // form decides what is captured, proposed and written.

    // The client area as the window displays it, just after the form drew
    // a fresh frame (frameDrawn) or the window's white when the viewer has
    // no context; called with the viewer's context current. Throws Failure
    // when no picture can be made of it.
    static std::unique_ptr<CapturedPicture> CaptureClientArea(TfrmVornOpenGL &window,
                                                              bool frameDrawn);
    // Asks for a file name in the Save dialog, the first filter the default,
    // proposing name (UTF-8); false when the user cancels, else name is the
    // chosen one, a bare name given the chosen filter's extension.
    static bool AskSaveName(TfrmVornOpenGL &window, const std::vector<SaveFilter> &filters,
                            std::string &name);
    // The colour depth of the display the window is on, in bits per pixel.
    static int DisplayDepth(const TfrmVornOpenGL &window);
    // Writes a whole file of a UTF-8 name through a temporary file renamed
    // over the target. Throws Failure(VORN_FILE_ERROR).
    static void WritePictureFile(const std::string &utf8Name, const std::vector<uint8_t> &bytes);
    // Puts a picture captured by CaptureClientArea on the clipboard.
    static void CopyToClipboard(TfrmVornOpenGL &window, const CapturedPicture &picture);
    // Runs the print dialog and, confirmed, a job of one page with the
    // picture across the page width. Throws Failure(VORN_PLATFORM_ERROR)
    // with PrintFailureText's text when the job fails.
    static void PrintPicture(TfrmVornOpenGL &window, const CapturedPicture &picture);
    // The client area's size in the window system's logical units.
    static SurfaceSize LogicalClientSize(const TfrmVornOpenGL &window);
};

} // namespace vorn
