// The Qt window of the report utilities toolbar: its widgets, sizes and
// showing, and the window manager's frame round it.
#include "toolbar/qt/toolbar_window.h"

#include "platform/failure.h"
#include "platform/qt/application.h"
#include "platform/qt/error_box.h"
#include "platform/qt/window_event.h"
#include "platform/qt/window_frame.h"
#include "toolbar/toolbar_window_design.h"
#include "vornviewer.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>

#include <iterator>

namespace vorn {

namespace {

// Qt raises a tool window whenever it shows one, and its offscreen platform
// answers each raise with a line on stderr; with no display nothing can
// stack, so in headless mode the toolbar is a plain window.
Qt::WindowFlags ShownFlags()
{
    return platform::HeadlessRequested() ? Qt::WindowFlags(Qt::Window)
                                         : TfrmAttrToolbar3::WindowFlags;
}

} // namespace

TfrmAttrToolbar3::TfrmAttrToolbar3()
    : QWidget(nullptr, ShownFlags()), ToolbarFormCore(*this), m_windowToken(*this)
{
    const ToolbarWindowDesign &design = ToolbarFormDesign;
    setObjectName(QString::fromUtf8(design.objectName));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    QFont face(QString::fromUtf8(design.font.family));
    face.setPixelSize(design.font.pixelHeight);
    setFont(face);
    // No minimum size: the layout must be able to reach 41 pixels wide.
    resize(design.designedWidth, design.designedHeight);

    QPushButton **fields[] = {&BitBtn1, &BitBtn2, &BitBtn3, &BitBtn4, &BitBtn5,
                              &BitBtn6, &BitBtn7, &BitBtn8, &BitBtn9, &BitBtn10};
    static_assert(std::size(fields) == ToolbarButtonCount);
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        const ToolbarButton &designed = ToolbarButtons()[i];
        auto *button = new QPushButton(this);
        button->setObjectName(QString::fromUtf8(designed.name));
        button->setGeometry(designed.designedLeft, 0, ToolbarButtonSize, ToolbarButtonSize);
        connect(button, &QPushButton::clicked, this, [this, button] {
            RunHandler([&] {
                BitBtn1Click(static_cast<int16_t>(button->property(TagProperty).toInt()));
            });
        });
        *fields[i] = button;
    }
    // Runs before the window exists.
    FormCreate();
}

TfrmAttrToolbar3::~TfrmAttrToolbar3()
{
    if (m_modalLoop != nullptr)
        m_modalLoop->quit();
}

std::array<QPushButton *, ToolbarButtonCount> TfrmAttrToolbar3::Buttons() const
{
    return {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5,
            BitBtn6, BitBtn7, BitBtn8, BitBtn9, BitBtn10};
}

void ToolbarSurface::SetCaption(TfrmAttrToolbar3 &window, const char *caption)
{
    window.setWindowTitle(QString::fromUtf8(caption));
}

void ToolbarSurface::SetButtonFace(TfrmAttrToolbar3 &window, std::size_t index, int16_t tag,
                                   const char *hint, const char *picture)
{
    QPushButton *button = window.Buttons()[index];
    button->setProperty(TfrmAttrToolbar3::TagProperty, tag);
    button->setToolTip(QString::fromUtf8(hint));
    // The pictures are Qt resources, named by their path.
    button->setIcon(picture != nullptr ? QIcon(QString::fromUtf8(picture)) : QIcon());
}

// The window's own: the widget's copy is refreshed only when the window
// moves or is resized, and a frame can come without either.
QMargins TfrmAttrToolbar3::FrameMargins() const
{
    return platform::FrameMargins(windowHandle(), m_frame);
}

QRect TfrmAttrToolbar3::OuterGeometry() const
{
    return geometry().marginsAdded(FrameMargins());
}

// Only the layout measures through here, so the margins it last measured
// with are the ones it laid out for.
ToolbarSize ToolbarSurface::OuterSize(const TfrmAttrToolbar3 &window)
{
    window.m_laidOutMargins = window.FrameMargins();
    const QSize outer = window.OuterGeometry().size();
    return {outer.width(), outer.height()};
}

// Outer sizes include the window manager's frame, where there is one.
void ToolbarSurface::SetOuterWidth(TfrmAttrToolbar3 &window, int width)
{
    const QSize client =
        platform::ClientSizeInFrame(QSize(width, window.height()), window.FrameMargins());
    window.resize(client.width(), window.height());
}

void ToolbarSurface::SetOuterHeight(TfrmAttrToolbar3 &window, int height)
{
    const QSize client =
        platform::ClientSizeInFrame(QSize(window.width(), height), window.FrameMargins());
    window.resize(window.width(), client.height());
}

void ToolbarSurface::MoveButton(TfrmAttrToolbar3 &window, std::size_t index, int left, int top)
{
    window.Buttons()[index]->move(left, top);
}

void TfrmAttrToolbar3::resizeEvent(QResizeEvent *event)
{
    // A size from the window system comes with the size it last reported;
    // our own requests count as granted until it answers.
    KeptDimensions kept;
    if (event->spontaneous()) {
        kept.width = event->size().width() == event->oldSize().width();
        kept.height = event->size().height() == event->oldSize().height();
    }
    RunHandler([&] {
        KeepPlacement();
        FormResize(kept);
    });
}

void TfrmAttrToolbar3::moveEvent(QMoveEvent *)
{
    RunHandler([&] { FitFrame(); });
}

// A window manager may frame the window without moving its client area,
// and tell only with a synthetic ConfigureNotify or _NET_FRAME_EXTENTS,
// which change no geometry Qt reports. Qt takes the frame in when it
// handles them, after this; the frame is looked at once it has.
bool TfrmAttrToolbar3::event(QEvent *event)
{
    return platform::RunWindowEvent([&] { return QWidget::event(event); });
}

bool TfrmAttrToolbar3::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    constexpr uint8_t kConfigureNotify = 22;
    constexpr uint8_t kPropertyNotify = 28;
    if (eventType == "xcb_generic_event_t") {
        // The event code, without the bit that marks a synthetic event.
        const uint8_t code = *static_cast<const uint8_t *>(message) & 0x7F;
        if (code == kConfigureNotify || code == kPropertyNotify)
            FitFrameSoon();
    }
    return QWidget::nativeEvent(eventType, message, result);
}

void TfrmAttrToolbar3::FitFrameSoon()
{
    if (m_fitFrameQueued)
        return;
    m_fitFrameQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_fitFrameQueued = false;
            RunHandler([&] { FitFrame(); });
        },
        Qt::QueuedConnection);
}

// A window manager frames the window only after it is mapped, which moves
// the client area or only changes the frame round it: the outer size has
// grown without a resize.
void TfrmAttrToolbar3::FitFrame()
{
    KeepPlacement();
    if (FrameMargins() != m_laidOutMargins)
        FormResize();
}

// While a window manager frames the window it may report it elsewhere for
// a moment (the screen's origin, say), and every size request carries the
// position last reported; and while the frame is being built its margins
// can read wrong for a moment. So whenever the frame changes, the toolbar
// asks again for the place it was shown at, before a layout asks for a
// size. Once it moves with its frame unchanged, by the user or the window
// manager, the place is the user's.
void TfrmAttrToolbar3::KeepPlacement()
{
    if (!m_placement)
        return;
    const QMargins frame = FrameMargins();
    const bool placed = OuterGeometry().topLeft() == *m_placement;
    if (frame == m_placedFrame) {
        if (!placed)
            m_placement.reset();
        return;
    }
    m_placedFrame = frame;
    if (!placed)
        setGeometry(platform::ClientGeometryInFrame(*m_placement, size(), frame));
}

void TfrmAttrToolbar3::closeEvent(QCloseEvent *event)
{
    Close();
    event->accept();
}

// Qt hides the window once the close event is accepted, and deletes it
// through the event loop.
void ToolbarSurface::ReleaseThroughLoop(TfrmAttrToolbar3 &window)
{
    window.setAttribute(Qt::WA_DeleteOnClose);
}

void ToolbarSurface::Hide(TfrmAttrToolbar3 &window)
{
    window.hide();
}

void ToolbarSurface::DestroyNow(TfrmAttrToolbar3 &window)
{
    delete &window;
}

// A handler of a button returns inside that button's own event: deleting
// the window there would pull the button out from under it.
void ToolbarSurface::DestroyAfterEvent(TfrmAttrToolbar3 &window)
{
    window.deleteLater();
}

ToolbarRect ToolbarSurface::PrimaryScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        throw Failure(VORN_PLATFORM_ERROR, "there is no screen to show the toolbar on");
    const QRect area = screen->geometry();
    return {area.x(), area.y(), area.width(), area.height()};
}

void TfrmAttrToolbar3::ShowWindow()
{
    show();
    if (windowHandle() == nullptr || windowHandle()->handle() == nullptr)
        throw Failure(VORN_PLATFORM_ERROR, "the toolbar window cannot be created");
}

void ToolbarSurface::ShowAt(TfrmAttrToolbar3 &window, int left, int top)
{
    window.m_placement = QPoint(left, top);
    window.move(*window.m_placement);
    window.ShowWindow();
}

void ToolbarSurface::ShowModalAt(TfrmAttrToolbar3 &window, int left, int top)
{
    window.m_placement = QPoint(left, top);
    window.move(*window.m_placement);
    window.setWindowModality(Qt::ApplicationModal);
    window.ShowWindow();
    QEventLoop loop;
    window.m_modalLoop = &loop;
    loop.exec();
    window.m_modalLoop = nullptr;
}

void ToolbarSurface::CloseDecided(TfrmAttrToolbar3 &window)
{
    window.m_windowToken.MarkClosed();
    if (window.m_modalLoop != nullptr)
        window.m_modalLoop->quit();
}

ToolbarFormCore &ToolbarSurface::NewWindow()
{
    // Qt's application must exist before the first window.
    platform::EnsureApplication();
    return *new TfrmAttrToolbar3();
}

} // namespace vorn
