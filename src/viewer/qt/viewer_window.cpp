// Creation, painting, resizing and destruction of the viewer window.
#include "viewer/qt/viewer_window.h"

#include "platform/failure.h"
#include "platform/qt/window_background.h"
#include "platform/qt/window_event.h"
#include "platform/qt/window_frame.h"
#include "scene/scene_settings.h"
#include "viewer/buffers_fit.h"
#include "viewer/qt/headless_context.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QScreen>
#include <QSurfaceFormat>

namespace vorn {
namespace {

// The viewer's own paint request. Qt's requestUpdate waits for a timer
// (QT_QPA_UPDATE_IDLE_TIME, about 5 ms) before it delivers; a posted event
// is delivered at the next dispatch of any loop, as an invalidated window
// is painted as soon as its loop is idle.
QEvent::Type PaintRequest()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

QSurfaceFormat RequestedFormat(int depthBits)
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setDepthBufferSize(depthBits);
    return format;
}

} // namespace

TfrmVornOpenGL::TfrmVornOpenGL() : ViewerFormCore(*this), m_windowToken(*this)
{
    FormCreate();
}

void TfrmVornOpenGL::FormCreate()
{
    setTitle(QString::fromLatin1(ViewerFormDesign.caption));
    setSurfaceType(QSurface::OpenGLSurface);
    setCursor(QCursor(Qt::CrossCursor));
    resize(DesignWidth, DesignHeight);
    m_currentStaysBound = QGuiApplication::platformName() == QLatin1String("xcb");

    CreatePopupMenu();
    SetupPixelFormat();
    InitSceneDefaults(RenderContext != nullptr || m_headlessContext != nullptr);
}

void TfrmVornOpenGL::SetupPixelFormat()
{
    if (platform::HeadlessRequested()) {
        // Nothing reaches a screen: the frame renders into a pbuffer of the
        // window's size, for VornSaveFrame and the image commands. No frame
        // either, so the client area is the whole designed size, as on a
        // display without a window manager.
        setFlag(Qt::FramelessWindowHint);
        create();
        m_headlessContext = HeadlessContext::Create(DesignWidth, DesignHeight);
        return;
    }
    // The deepest depth buffer offered, up to 32 bits.
    for (int depthBits : {32, 24, 16}) {
        setFormat(RequestedFormat(depthBits));
        create();
        auto *context = new QOpenGLContext(this);
        context->setFormat(requestedFormat());
        if (context->create() && context->makeCurrent(this)) {
            RenderContext = context;
            break;
        }
        delete context;
        destroy();
    }
    if (RenderContext == nullptr) {
        // No context: the window still opens, shows no frame, and shows the
        // form's white where nothing draws.
        create();
        platform::FillWindowWhite(*this);
    }
}

TfrmVornOpenGL::~TfrmVornOpenGL()
{
    // A destruction that no close began (the application's end) ends an
    // open object here, while the window can still be made current.
    if (m_headlessContext != nullptr || handle() != nullptr)
        EndOpenRecording();
    m_headlessContext.reset();
    if (RenderContext != nullptr) {
        if (QOpenGLContext::currentContext() == RenderContext)
            RenderContext->doneCurrent();
        // The display lists, and with them every object, die with it.
        delete RenderContext;
        RenderContext = nullptr;
    }
    DetachFromSettings();
}

bool TfrmVornOpenGL::ContextIsCurrent() const
{
    if (m_headlessContext != nullptr)
        return m_headlessContext->isCurrent();
    return RenderContext != nullptr && QOpenGLContext::currentContext() == RenderContext;
}

void TfrmVornOpenGL::SwapFrame()
{
    if (RenderContext != nullptr)
        RenderContext->swapBuffers(this);
}

void TfrmVornOpenGL::ShowCentred()
{
    QScreen *s = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (s != nullptr) {
        const QRect area = s->geometry();
        m_shownAt = QPoint(area.x() + (area.width() - DesignWidth) / 2,
                           area.y() + (area.height() - DesignHeight) / 2);
        setFramePosition(*m_shownAt);
    }
    show();
}

// Under a window manager the frame is known only once the window is mapped;
// then the client area shrinks so the outer size is the designed one.
void TfrmVornOpenGL::FitOuterSizeToFrame()
{
    if (m_fittedToFrame)
        return;
    m_fittedToFrame = true;
    const QMargins m = frameMargins();
    if (m.isNull())
        return;
    // The frame's corner where the window was shown: what Qt reports may
    // still be the place before the framing.
    const QPoint corner = m_shownAt.value_or(framePosition());
    setGeometry(platform::ClientGeometryInFrame(
        corner, platform::ClientSizeInFrame(QSize(DesignWidth, DesignHeight), m), m));
}

bool ViewerSurface::MakeContextCurrent(TfrmVornOpenGL &window)
{
    if (window.m_headlessContext != nullptr)
        return window.m_headlessContext->isCurrent() || window.m_headlessContext->makeCurrent();
    if (window.RenderContext == nullptr)
        return false;
    // On xcb a context current on the window stays bound to it. On Wayland
    // makeCurrent is also where Qt binds the surface its window decorations
    // draw into; a decorated window that skipped it would swap into nothing.
    if (window.m_currentStaysBound && QOpenGLContext::currentContext() == window.RenderContext)
        return true;
    return window.RenderContext->makeCurrent(&window);
}

SavedContext ViewerSurface::SaveContext(const TfrmVornOpenGL &window)
{
    SavedContext saved;
    saved.switched = !window.ContextIsCurrent();
    return saved;
}

void ViewerSurface::RestoreContext(TfrmVornOpenGL &, const SavedContext &saved)
{
    // A handler of another (older) viewer had to make its own current.
    if (saved.switched)
        MakeViewerContextCurrent();
}

SurfaceSize ViewerSurface::OuterSize(const TfrmVornOpenGL &window)
{
    const QRect outer = window.frameGeometry();
    return {outer.width(), outer.height()};
}

SurfaceSize ViewerSurface::ViewportSize(const TfrmVornOpenGL &window)
{
    // Rounded as Qt rounds the native window's size, so that on a scaled
    // screen the viewport ends where the client area does.
    const QRect outer = window.frameGeometry();
    const qreal ratio = window.devicePixelRatio();
    return {qRound(outer.width() * ratio), qRound(outer.height() * ratio)};
}

SurfaceSize ViewerSurface::ClientSize(const TfrmVornOpenGL &window)
{
    // Where Qt draws its own window decorations (Wayland), the frame goes
    // into a framebuffer object of Qt's of the client area's native size,
    // which on a scaled screen can be a pixel smaller than the logical size
    // times the ratio: that object's size is the truth.
    QOpenGLContext *context = window.RenderContext;
    if (context != nullptr && QOpenGLContext::currentContext() == context &&
        context->defaultFramebufferObject() != 0) {
        QOpenGLFunctions *gl = context->functions();
        GLint kind = GL_NONE, texture = 0;
        gl->glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                                                  GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &kind);
        gl->glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                                                  GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, &texture);
        if (kind == GL_TEXTURE && texture != 0) {
            GLint bound = 0, width = 0, height = 0;
            glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
            glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
            glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
            if (width > 0 && height > 0)
                return {width, height};
        }
    }
    const qreal ratio = window.devicePixelRatio();
    return {qRound(window.width() * ratio), qRound(window.height() * ratio)};
}

void ViewerSurface::ShowFrame(TfrmVornOpenGL &window)
{
    window.SwapFrame();
    ++window.m_framesShown;
}

void ViewerSurface::PostPaint(TfrmVornOpenGL &window)
{
    if (window.m_paintPosted)
        return;
    window.m_paintPosted = true;
    QCoreApplication::postEvent(&window, new QEvent(PaintRequest()));
}

bool TfrmVornOpenGL::event(QEvent *event)
{
    return platform::RunWindowEvent([&] {
        // Qt's own update request, should anything call requestUpdate,
        // paints when it arrives as well.
        if (event->type() == PaintRequest() || event->type() == QEvent::UpdateRequest) {
            // Cleared first: an invalidation made while this frame
            // dispatches messages asks for a frame of its own.
            if (event->type() == PaintRequest())
                m_paintPosted = false;
            HandlerScope scope(*this);
            FormPaint();
            return true;
        }
        return QWindow::event(event);
    });
}

void TfrmVornOpenGL::exposeEvent(QExposeEvent *)
{
    HandlerScope scope(*this);
    if (!isExposed())
        return;
    FitOuterSizeToFrame();
    // Not painted here: the resize that usually comes with an expose asks
    // too, and the two give one frame.
    Invalidate();
}

void TfrmVornOpenGL::FormPaint()
{
    PaintFrame(isExposed());
}

void TfrmVornOpenGL::resizeEvent(QResizeEvent *)
{
    HandlerScope scope(*this);
    SizeChanged();
    FormResize();
}

void ViewerSurface::ProcessPendingMessages(TfrmVornOpenGL &)
{
    QCoreApplication::processEvents();
}

bool ViewerSurface::LightsChecked(const TfrmVornOpenGL &window)
{
    return window.Action(MenuId::Lights1)->isChecked();
}

namespace {

FormButton ButtonOf(Qt::MouseButton button)
{
    return button == Qt::LeftButton    ? FormButton::Left
           : button == Qt::RightButton ? FormButton::Right
                                       : FormButton::Middle;
}

} // namespace

void TfrmVornOpenGL::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    MousePressed(ButtonOf(event->button()), at.x(), at.y());
}

void TfrmVornOpenGL::mouseMoveEvent(QMouseEvent *)
{
    MouseMoved();
}

void TfrmVornOpenGL::mouseReleaseEvent(QMouseEvent *event)
{
    HandlerScope scope(*this);
    ButtonReleased(ButtonOf(event->button()));
}

void TfrmVornOpenGL::closeEvent(QCloseEvent *event)
{
    if (!CloseNowOrHoldBack(false)) {
        // Refused for now: Qt would tear the native window down under the
        // running handler. The handler's end carries the close out.
        event->ignore();
        return;
    }
    event->accept();
    ScheduleDestruction();
}

void ViewerSurface::DestroyHeldBack(TfrmVornOpenGL &window)
{
    window.ScheduleDestruction();
}

void TfrmVornOpenGL::ScheduleDestruction()
{
    BeginDestruction();
    // A queued call, not deleteLater: it runs from whatever loop is
    // pumping, and DestroyIfIdle re-checks that no handler of ours runs.
    QMetaObject::invokeMethod(this, &TfrmVornOpenGL::DestroyIfIdle, Qt::QueuedConnection);
}

void TfrmVornOpenGL::DestroyIfIdle()
{
    if (handlerDepth() > 0) {
        HoldBackDestruction();
        return;
    }
    delete this;
}

void ViewerSurface::CloseDecided(TfrmVornOpenGL &window)
{
    window.m_windowToken.MarkClosed();
}

void ViewerSurface::DestroyNow(TfrmVornOpenGL &window)
{
    window.close();
    delete &window;
}

TfrmVornOpenGL *CurrentViewerWindow()
{
    return static_cast<TfrmVornOpenGL *>(SceneSettings.ViewerForm);
}

void ViewerSurface::OpenWindow()
{
    // Qt's application must exist before the first window.
    platform::EnsureApplication();
    auto form = std::make_unique<TfrmVornOpenGL>();
    form->ShowCentred();
    SceneSettings.ViewerForm = form.release();
}

} // namespace vorn
