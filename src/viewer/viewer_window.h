// The viewer window TfrmVornOpenGL: a top-level QWindow drawing with its own
// OpenGL context, which stays current on the GUI thread for its whole life.
// Also the three viewer entry points the exports call.
#pragma once

#include "platform/application.h"
#include "viewer/frame.h"
#include "viewer/palette.h"

#include <QWindow>

#include <vector>

class QAction;
class QOpenGLContext;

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
    // Asks for one paint, never draws synchronously.
    void Invalidate();
    // Makes this viewer's context current; false when it has none.
    bool MakeContextCurrent();
    QOpenGLContext *renderContext() const { return RenderContext; }

    // The aspect, projection and viewport from the outer size, then a paint.
    void FormResize();

    // The check mark of the "Lights" item: the one store of the lighting
    // set-up, checked in every new viewer.
    QAction *Lights1 = nullptr;

  protected:
    bool event(QEvent *event) override;
    void exposeEvent(QExposeEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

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
    void FormCreate();
    void SetupPixelFormat();
    void InitSceneDefaults();
    void FormPaint();
    void FormClick();
    void ScheduleDestruction();
    void DestroyIfIdle();
    void FitOuterSizeToFrame();

    platform::LibraryWindowToken m_windowToken;
    QOpenGLContext *RenderContext = nullptr;
    std::vector<PaletteEntry> Palette;
    int m_handlerDepth = 0;
    bool m_destroyPending = false;
    bool m_closing = false;
    bool m_fittedToFrame = false;
};

// Makes the current viewer's context current; false when there is no
// viewer or it has no context, in which case no GL may be issued.
bool MakeViewerContextCurrent();

// The bodies of OpenGLViewport, RefreshView and CloseGLViewPort.
void OpenViewer();
void RefreshViewer();
void CloseViewer();

} // namespace vorn
