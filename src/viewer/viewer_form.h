// The viewer form, written once for both front ends: the viewer's state and
// the rules about it (the paint and projection held back while a display
// list is open, the step when it closes, the retry of a frame drawn into
// buffers of the old size, the order of a resize, handlers that hold back a
// close, closing and destroying once, the defaults, the menu's handlers).
// The window itself is the front end's, behind viewer_surface.h.
#pragma once

#include "viewer/frame.h"
#include "viewer/viewer_surface.h"

#include <functional>
#include <memory>
#include <string>

namespace vorn {

// The mouse buttons a press on the form may come from.
enum class FormButton { Left, Right, Middle };

class ViewerFormCore : public FrameHost {
  public:
    // Runs a handler of this window; a close that arrives meanwhile is
    // carried out once the outermost handler has returned. For an event's
    // handler the window then goes after the event; for an export the host
    // called (event false) at once, since no event of the window is being
    // delivered then and nothing would wait for a later loop.
    class HandlerScope {
      public:
        explicit HandlerScope(ViewerFormCore &form, bool event = true);
        ~HandlerScope();
        HandlerScope(const HandlerScope &) = delete;
        HandlerScope &operator=(const HandlerScope &) = delete;

      private:
        ViewerFormCore &m_form;
        bool m_event;
    };

    // Makes this viewer's context current; false when it has none.
    bool MakeContextCurrent();

    // Closes as a user close would and destroys the form; from inside one
    // of its own handlers the destruction waits until that handler returns.
    void CloseAndDestroy();
    // Asks for one paint, never draws synchronously (none once closing).
    void Invalidate();
    // The list that held back a paint or a projection has closed: asks for
    // the paint that builds them.
    void ListClosed();
    // The projection from the outer size, then a paint. While a display
    // list is open the projection waits for the next paint.
    void FormResize();
    // True from the close on: the form is destroyed at once or when the
    // outermost handler returns.
    bool closing() const { return m_closing; }

    // The menu commands written once; the printer set-up is the front
    // end's.
    void FormMouseDown(FormButton button, int x, int y);
    void FormMouseMove() {}
    void Redraw1Click();
    void Lights1Click();
    void CameraClick();
    void Light1Click();
    void Background1Click();
    void About1Click();
    void Help1Click();
    virtual void PrinterSetup1Click() = 0;

    // The image commands and VornSaveFrame, over the surface's capture,
    // dialog, clipboard and print job (image_commands.cpp).
    void ImageInfo1Click();
    void Print1Click();
    void Copy1Click();
    void Save1Click();
    // Writes a fresh frame to utf8Path as Save writes it.
    void SaveFrameTo(const std::string &utf8Path);
    // Renders a fresh frame through DrawFrame and captures the client area
    // as displayed; white for a viewer without a context. The caller holds
    // a HandlerScope, so a close arriving in the frame's dispatch waits for
    // the command's end. Throws Failure as RequirePicture does for the
    // frame drawn.
    std::unique_ptr<CapturedPicture> CaptureFrame();
    // What the next Save proposes (UTF-8): "*.bmp" at first, then the name
    // chosen last.
    std::string SaveDialog1FileName = "*.bmp";

  protected:
    // The front end's window, which derives from this form, hands itself in.
    explicit ViewerFormCore(TfrmVornOpenGL &window) : m_window(window) {}
    virtual ~ViewerFormCore();

    // What a frame asks of the window, through the surface.
    void ProcessPendingMessages() final;
    bool LightsChecked() const final;

    // The scene's defaults for a new viewer, and the context's when it has
    // one (current by then).
    void InitSceneDefaults(bool hasContext);
    // The process's references to this viewer are dropped.
    void DetachFromSettings();
    // A press of a button and its release: a left press and release on the
    // form is a click.
    void ButtonPressed(FormButton button) { m_leftPressed = button == FormButton::Left; }
    void ButtonReleased(FormButton button);
    // A user's close (the window manager's or another program's): true when
    // it may be carried out now; false while a handler runs, which then
    // carries it out, marking the form closing when markClosing says so.
    bool CloseNowOrHoldBack(bool markClosing);
    // The destruction starts: nothing is held back any more, the form is
    // closing and no longer the process's viewer, and an object left open
    // for recording is ended.
    void BeginDestruction();
    // Ends an object still open for recording in this viewer's context, while
    // its window can still make it current: a context destroyed with a list
    // open never frees what was recorded into it.
    void EndOpenRecording();
    // A destruction that found a handler running waits for its end.
    void HoldBackDestruction();
    // The window's size has changed: the next frame checks that it fitted.
    void SizeChanged() { m_sizeChanged = true; }
    // One frame into the back buffer, with a held-back projection built
    // first; false (and the paint held back) while a display list is open.
    bool DrawFrame();
    // After a frame drawn, the first after a resize is checked to fit the
    // window: when not, a swap makes the driver read the size again and the
    // frame is drawn anew. True when there is a frame to show.
    bool FitFrameAfterResize();
    // True while DrawFrame runs, whose dispatch may deliver a paint.
    bool drawingFrame() const { return m_drawingFrame; }
    int handlerDepth() const { return m_handlerDepth; }

    // The rules both windows follow for the window system's paints and
    // input, so that the two front ends behave alike.
    //
    // A paint the window system delivered, for which the client area needs
    // painting when clientDirty says so. It draws a frame only for a form
    // not closing whose own frame is not being drawn: a paint dispatched by
    // a frame's first step (an exposure, a RefreshView from a host handler)
    // draws nothing, since the outer frame is drawn after that dispatch with
    // everything it changed. endPaint, when given, is the window system's
    // end of the paint, run whether or not a frame was drawn and before the
    // frame is shown.
    void PaintFrame(bool clientDirty, const std::function<void()> &endPaint = {});
    // A press of a mouse button at client point (x, y) and a move of the
    // mouse over the form: their handlers run as every handler of the
    // viewer does, a failure shown in the error box and the window kept.
    void MousePressed(FormButton button, int x, int y);
    void MouseMoved();

    // Makes a viewer's context current for one of its handlers, and then
    // the context that was current before.
    class OwnContext {
      public:
        explicit OwnContext(ViewerFormCore &form);
        ~OwnContext();
        OwnContext(const OwnContext &) = delete;
        OwnContext &operator=(const OwnContext &) = delete;
        bool current() const { return m_current; }

      private:
        ViewerFormCore &m_form;
        SavedContext m_saved;
        bool m_current = false;
    };

  private:
    void ApplyProjection();
    void SavePictureFile(const CapturedPicture &picture, const std::string &utf8Name);
    void FormClick();

    TfrmVornOpenGL &m_window;
    int m_handlerDepth = 0;
    bool m_destroyPending = false;
    bool m_closing = false;
    bool m_leftPressed = false;
    bool m_paintHeld = false;
    bool m_projectionHeld = false;
    bool m_drawingFrame = false;
    // The first frame after a resize checks that it fitted the window.
    bool m_sizeChanged = false;
};

} // namespace vorn
