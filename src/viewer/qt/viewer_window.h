// The viewer window TfrmVornOpenGL: a top-level QWindow drawing with its own
// OpenGL context, which stays current on the GUI thread for its whole life.
// Its opening is the Qt part of viewer/viewer.h; the rest is shared
// (viewer_entry_points.cpp), as are the commands in redraw_commands.cpp.
#pragma once

#include "platform/qt/application.h"
#include "viewer/frame.h"
#include "viewer/palette.h"
#include "viewer/viewer.h"

#include <QPoint>
#include <QWindow>

#include <memory>
#include <optional>
#include <vector>

class QAction;
class QFileDialog;
class QImage;
class QMenu;
class QOpenGLContext;

namespace vorn {
class HeadlessContext;
}

namespace vorn {

class TfrmVornOpenGL : public QWindow, public FrameHost {
    Q_OBJECT

  public:
    static constexpr int DesignWidth = 648;
    static constexpr int DesignHeight = 507;

    TfrmVornOpenGL();
    ~TfrmVornOpenGL() override;

    void ShowCentred();
    // Closes as a user close would and destroys the form; from inside one
    // of its own handlers the destruction waits until that handler returns.
    void CloseAndDestroy();
    // Asks for one paint, never draws synchronously: the paint comes at the
    // next dispatch of whichever loop runs, and several requests before it
    // give that one paint.
    void Invalidate();
    // The list that held back a paint or a projection has closed.
    void ListClosed();
    // Frames rendered and swapped so far; lets tests count them.
    int FramesShown() const { return m_framesShown; }
    // Makes this viewer's context current; false when it has none.
    bool MakeContextCurrent();
    bool ContextIsCurrent() const;
    // The window's context; null when it has none, or renders headless.
    QOpenGLContext *renderContext() const { return RenderContext; }
    // Shows the frame just rendered: swaps the window's buffers. A headless
    // viewer's pbuffer has nothing to swap.
    void SwapFrame();

    // The aspect, projection and viewport from the outer size, then a paint.
    // While a display list is open the projection waits for the next paint.
    void FormResize();

    // The context menu and its items (viewer_commands.cpp). The check mark
    // of Lights1 is the one store of the lighting set-up, checked in every
    // new viewer.
    QMenu *PopupMenu1 = nullptr;
    QAction *Redraw1 = nullptr;
    QAction *Lights1 = nullptr;
    QAction *Save1 = nullptr;
    QAction *ImageInfo1 = nullptr;
    QMenu *Setup1 = nullptr;
    QAction *Camera = nullptr;
    QAction *Background1 = nullptr;
    QAction *Light1 = nullptr;
    QAction *PrinterSetup1 = nullptr;
    QAction *Print1 = nullptr;
    QAction *Copy1 = nullptr;
    QAction *About1 = nullptr;
    QAction *Help1 = nullptr;

    // The menu commands (viewer_commands.cpp).
    void FormMouseDown(Qt::MouseButton button, int x, int y);
    void FormMouseMove();
    void Redraw1Click();
    void Lights1Click();
    void ImageInfo1Click();
    void CameraClick();
    void Light1Click();
    void Background1Click();
    void PrinterSetup1Click();
    void About1Click();
    void Help1Click();

    // The image commands (image_output.cpp).
    void Copy1Click();
    void Save1Click();
    void Print1Click();

    // Renders and shows a fresh frame and returns the client area's pixels
    // as displayed, top row first (image_output.cpp). While a display list
    // is open it issues no GL and throws Failure(VORN_INVALID_ARGUMENT).
    // When the frame's dispatch destroyed the viewer it throws
    // Failure(VORN_NOTHING_OPEN), having touched nothing of it.
    QImage CaptureFrame();
    // What the next Save proposes: "*.bmp" at first, then the name chosen last.
    QString SaveDialog1FileName = QStringLiteral("*.bmp");

  protected:
    bool event(QEvent *event) override;
    void exposeEvent(QExposeEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

    void ProcessPendingMessages() override;
    bool LightsChecked() const override;

    // Runs a handler of this window; a close that arrives meanwhile is
    // carried out once the outermost handler has returned.
    class HandlerScope {
      public:
        explicit HandlerScope(TfrmVornOpenGL &form);
        ~HandlerScope();
        HandlerScope(const HandlerScope &) = delete;
        HandlerScope &operator=(const HandlerScope &) = delete;

      private:
        TfrmVornOpenGL &m_form;
    };

  private:
    // Builds PopupMenu1 and its items (viewer_commands.cpp).
    void CreatePopupMenu();
    void FormCreate();
    void SetupPixelFormat();
    void InitSceneDefaults();
    void FormPaint();
    // The GL part of FormResize, or held back while a list is open.
    void ApplyProjection();
    void FormClick();
    void ScheduleDestruction();
    void DestroyIfIdle();
    void FitOuterSizeToFrame();

    platform::LibraryWindowToken m_windowToken;
    QOpenGLContext *RenderContext = nullptr;
    // With VORNVIEWER_HEADLESS=1, the context in place of RenderContext.
    std::unique_ptr<HeadlessContext> m_headlessContext;
    std::vector<PaletteEntry> Palette;
    int m_handlerDepth = 0;
    bool m_destroyPending = false;
    bool m_closing = false;
    bool m_fittedToFrame = false;
    // Where ShowCentred put the frame's top-left corner.
    std::optional<QPoint> m_shownAt;
    bool m_leftPressed = false;
    bool m_paintPosted = false;
    bool m_paintHeld = false;
    bool m_projectionHeld = false;
    // The first frame after a resize checks that it fitted the window.
    bool m_sizeChanged = false;
    int m_framesShown = 0;
};

} // namespace vorn
