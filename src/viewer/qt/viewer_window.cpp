// Creation, painting, resizing and destruction of the viewer window.
#include "viewer/qt/viewer_window.h"

#include "platform/failure.h"
#include "platform/qt/error_box.h"
#include "platform/qt/window_background.h"
#include "scene/object_lists.h"
#include "scene/scene_settings.h"
#include "viewer/buffers_fit.h"
#include "viewer/qt/headless_context.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QOpenGLContext>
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

// Restores the current viewer's context when a handler of another (older)
// viewer had to make its own current.
class OwnContext {
  public:
    explicit OwnContext(TfrmVornOpenGL &form) : m_switched(!form.ContextIsCurrent())
    {
        m_current = form.MakeContextCurrent();
    }
    ~OwnContext()
    {
        if (m_switched)
            MakeViewerContextCurrent();
    }
    OwnContext(const OwnContext &) = delete;
    OwnContext &operator=(const OwnContext &) = delete;
    bool current() const { return m_current; }

  private:
    bool m_switched;
    bool m_current = false;
};

} // namespace

TfrmVornOpenGL::HandlerScope::HandlerScope(TfrmVornOpenGL &form) : m_form(form)
{
    ++m_form.m_handlerDepth;
}

TfrmVornOpenGL::HandlerScope::~HandlerScope()
{
    if (--m_form.m_handlerDepth == 0 && m_form.m_destroyPending)
        m_form.ScheduleDestruction();
}

TfrmVornOpenGL::TfrmVornOpenGL() : m_windowToken(*this)
{
    FormCreate();
}

void TfrmVornOpenGL::FormCreate()
{
    setTitle(QStringLiteral("VORN OpenGL Viewer"));
    setSurfaceType(QSurface::OpenGLSurface);
    setCursor(QCursor(Qt::CrossCursor));
    resize(DesignWidth, DesignHeight);

    CreatePopupMenu();
    SetupPixelFormat();
    InitSceneDefaults();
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

    // Colour-index screens need a logical palette; TrueColor visuals do not.
    // Qt only makes RGBA contexts, so on such a screen there is no context
    // either and the palette is never realised.
    QScreen *s = screen();
    if (s != nullptr && s->depth() <= 8)
        Palette = BuildLogicalPalette({8, 3, 0, 3, 3, 2, 6});
}

void TfrmVornOpenGL::InitSceneDefaults()
{
    SceneSettings.ViewerWindowHandle = this;
    WriteSceneDefaults();
    if (RenderContext != nullptr || m_headlessContext != nullptr)
        InitContextDefaults();
}

TfrmVornOpenGL::~TfrmVornOpenGL()
{
    m_headlessContext.reset();
    if (RenderContext != nullptr) {
        if (QOpenGLContext::currentContext() == RenderContext)
            RenderContext->doneCurrent();
        // The display lists, and with them every object, die with it.
        delete RenderContext;
        RenderContext = nullptr;
    }
    Palette.clear();
    if (SceneSettings.ViewerForm == this)
        SceneSettings.ViewerForm = nullptr;
    if (SceneSettings.ViewerWindowHandle == this)
        SceneSettings.ViewerWindowHandle = nullptr;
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
    // The frame's corner where the window was shown (what Qt reports may
    // still be the place before the framing), and one request for the
    // client area's place and size together: a resize and a frame move
    // sent one after the other can be read by the window manager with each
    // other's gravity, which shifts the window by its frame.
    const QPoint corner = m_shownAt.value_or(framePosition());
    setGeometry(
        QRect(corner + QPoint(m.left(), m.top()),
              QSize(DesignWidth - m.left() - m.right(), DesignHeight - m.top() - m.bottom())));
}

bool TfrmVornOpenGL::MakeContextCurrent()
{
    if (m_headlessContext != nullptr)
        return m_headlessContext->isCurrent() || m_headlessContext->makeCurrent();
    if (RenderContext == nullptr)
        return false;
    if (QOpenGLContext::currentContext() == RenderContext)
        return true;
    return RenderContext->makeCurrent(this);
}

void TfrmVornOpenGL::Invalidate()
{
    if (m_paintPosted || m_closing)
        return;
    m_paintPosted = true;
    QCoreApplication::postEvent(this, new QEvent(PaintRequest()));
}

void TfrmVornOpenGL::ListClosed()
{
    if (!m_paintHeld && !m_projectionHeld)
        return;
    // The held-back projection is built by the paint this asks for.
    m_paintHeld = false;
    Invalidate();
}

bool TfrmVornOpenGL::event(QEvent *event)
{
    // Qt's own update request, should anything call requestUpdate, paints
    // when it arrives as well.
    if (event->type() == PaintRequest() || event->type() == QEvent::UpdateRequest) {
        // Cleared first: an invalidation made while this frame dispatches
        // messages asks for a frame of its own.
        if (event->type() == PaintRequest())
            m_paintPosted = false;
        HandlerScope scope(*this);
        FormPaint();
        return true;
    }
    return QWindow::event(event);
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
    SceneSettings.ViewerWindowHandle = this;
    if (m_closing || !isExposed())
        return;
    OwnContext context(*this);
    if (!context.current())
        return;
    if (m_projectionHeld)
        ApplyProjection();
    if (!RenderFrame(*this)) {
        // A display list is open: nothing was drawn into it, and nothing is
        // swapped. Its EndObject asks for this paint again.
        m_paintHeld = true;
        return;
    }
    if (m_sizeChanged) {
        m_sizeChanged = false;
        const qreal ratio = devicePixelRatio();
        if (!BuffersFit(qRound(width() * ratio), qRound(height() * ratio))) {
            // Only a swap makes that driver read the size again: the frame
            // drawn after it fits the window.
            SwapFrame();
            ++m_framesShown;
            if (!RenderFrame(*this)) {
                m_paintHeld = true;
                return;
            }
        }
    }
    SwapFrame();
    ++m_framesShown;
}

void TfrmVornOpenGL::resizeEvent(QResizeEvent *)
{
    HandlerScope scope(*this);
    m_sizeChanged = true;
    FormResize();
}

void TfrmVornOpenGL::FormResize()
{
    if (m_closing)
        return;
    {
        OwnContext context(*this);
        if (context.current())
            ApplyProjection();
    }
    Invalidate();
}

void TfrmVornOpenGL::ApplyProjection()
{
    if (DisplayListOpen()) {
        // Compiled into the list, the projection would be rebuilt by every
        // replay of the object. The next paint after the list closes builds
        // it, from the size the window has then.
        m_projectionHeld = true;
        return;
    }
    m_projectionHeld = false;
    const QRect outer = frameGeometry();
    BuildProjection(outer.width(), outer.height());
}

void TfrmVornOpenGL::ProcessPendingMessages()
{
    QCoreApplication::processEvents();
}

bool TfrmVornOpenGL::LightsChecked() const
{
    return Lights1->isChecked();
}

void TfrmVornOpenGL::mousePressEvent(QMouseEvent *event)
{
    HandlerScope scope(*this);
    m_leftPressed = event->button() == Qt::LeftButton;
    const QPoint at = event->position().toPoint();
    platform::RunEventHandler([&] { FormMouseDown(event->button(), at.x(), at.y()); });
}

void TfrmVornOpenGL::mouseMoveEvent(QMouseEvent *)
{
    HandlerScope scope(*this);
    platform::RunEventHandler([&] { FormMouseMove(); });
}

void TfrmVornOpenGL::mouseReleaseEvent(QMouseEvent *event)
{
    HandlerScope scope(*this);
    // A click is a left press and release on the form.
    const bool click = m_leftPressed && event->button() == Qt::LeftButton;
    m_leftPressed = false;
    if (click)
        FormClick();
}

void TfrmVornOpenGL::FormClick()
{
    SceneSettings.ViewerWindowHandle = this;
}

void TfrmVornOpenGL::closeEvent(QCloseEvent *event)
{
    if (m_handlerDepth > 0) {
        // Refused for now: Qt would tear the native window down under the
        // running handler. The handler's end carries the close out.
        event->ignore();
        m_destroyPending = true;
        return;
    }
    event->accept();
    ScheduleDestruction();
}

void TfrmVornOpenGL::ScheduleDestruction()
{
    m_destroyPending = false;
    m_closing = true;
    // A queued call, not deleteLater: it runs from whatever loop is
    // pumping, and DestroyIfIdle re-checks that no handler of ours runs.
    QMetaObject::invokeMethod(this, &TfrmVornOpenGL::DestroyIfIdle, Qt::QueuedConnection);
}

void TfrmVornOpenGL::DestroyIfIdle()
{
    if (m_handlerDepth > 0) {
        m_destroyPending = true;
        return;
    }
    delete this;
}

void TfrmVornOpenGL::CloseAndDestroy()
{
    if (SceneSettings.ViewerForm == this)
        SceneSettings.ViewerForm = nullptr;
    if (SceneSettings.ViewerWindowHandle == this)
        SceneSettings.ViewerWindowHandle = nullptr;
    if (m_handlerDepth > 0) {
        m_destroyPending = true;
        m_closing = true;
        return;
    }
    m_closing = true;
    close();
    delete this;
}

// The rest of viewer/viewer.h is shared (viewer_entry_points.cpp); opening
// differs in that Qt's application must exist before the first window.
void OpenViewer()
{
    platform::EnsureApplication();
    // Headless, only CloseGLViewPort can close a viewer: the current one
    // goes before another takes its place, so none is ever out of reach.
    if (platform::HeadlessRequested() && SceneSettings.ViewerForm != nullptr)
        SceneSettings.ViewerForm->CloseAndDestroy();
    auto form = std::make_unique<TfrmVornOpenGL>();
    form->ShowCentred();
    SceneSettings.ViewerForm = form.release();
}

} // namespace vorn
