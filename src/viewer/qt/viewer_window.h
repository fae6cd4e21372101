// The viewer window TfrmVornOpenGL: a top-level QWindow drawing with its own
// OpenGL context, which stays current on the GUI thread for its whole life.
// It is the Qt surface of the shared form (viewer/viewer_form.h), which
// holds the state and the rules; the entry points of viewer/viewer.h are
// shared (viewer_entry_points.cpp), over this window's surface.
#pragma once

#include "platform/qt/application.h"
#include "viewer/viewer.h"
#include "viewer/viewer_form.h"
#include "viewer/viewer_menu.h"
#include "viewer/viewer_window_design.h"

#include <QPoint>
#include <QWindow>

#include <memory>
#include <optional>

class QAction;
class QFileDialog;
class QImage;
class QMenu;
class QOpenGLContext;

namespace vorn {
class HeadlessContext;
}

namespace vorn {

class TfrmVornOpenGL : public QWindow, public ViewerFormCore {
    Q_OBJECT

  public:
    static constexpr int DesignWidth = ViewerFormDesign.outerWidth;
    static constexpr int DesignHeight = ViewerFormDesign.outerHeight;

    TfrmVornOpenGL();
    ~TfrmVornOpenGL() override;

    void ShowCentred();
    // Frames rendered and swapped so far; lets tests count them.
    int FramesShown() const { return m_framesShown; }
    bool ContextIsCurrent() const;
    // The window's context; null when it has none, or renders headless.
    QOpenGLContext *renderContext() const { return RenderContext; }
    // Shows the frame just rendered: swaps the window's buffers. A headless
    // viewer's pbuffer has nothing to swap.
    void SwapFrame();

    // The context menu (viewer_commands.cpp), its items made from the rows
    // of viewer/viewer_menu.h. The check mark of Lights1 is the one store of
    // the lighting set-up, checked in every new viewer.
    QMenu *PopupMenu1 = nullptr;
    // The menu's item of that id (a sub-menu's is its menuAction()); null
    // for an id no item has.
    QAction *Action(MenuId id) const;

    // The menu command of this front end (viewer_commands.cpp); the others
    // are the shared form's.
    void PrinterSetup1Click() override;

  protected:
    bool event(QEvent *event) override;
    void exposeEvent(QExposeEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

  private:
    // The form's surface, written in viewer_window.cpp and viewer_commands.cpp.
    friend struct ViewerSurface;

    // Builds PopupMenu1 and its items (viewer_commands.cpp).
    void CreatePopupMenu();
    void FormCreate();
    void SetupPixelFormat();
    void FormPaint();
    void ScheduleDestruction();
    void DestroyIfIdle();
    void FitOuterSizeToFrame();

    platform::LibraryWindowToken m_windowToken;
    QOpenGLContext *RenderContext = nullptr;
    // With VORNVIEWER_HEADLESS=1, the context in place of RenderContext.
    std::unique_ptr<HeadlessContext> m_headlessContext;
    bool m_fittedToFrame = false;
    // Whether a context current on this window is surely bound to it: on
    // xcb, not on Wayland.
    bool m_currentStaysBound = false;
    // Where ShowCentred put the frame's top-left corner.
    std::optional<QPoint> m_shownAt;
    bool m_paintPosted = false;
    int m_framesShown = 0;
};

// The current viewer (the one CloseGLViewPort closes) as its Qt window;
// null when none is open.
TfrmVornOpenGL *CurrentViewerWindow();

} // namespace vorn
