// Creation, layout, showing and closing of the report utilities toolbar.
#include "toolbar/qt/toolbar_window.h"

#include "platform/failure.h"
#include "platform/qt/error_box.h"
#include "toolbar/toolbar_buttons.h"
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

#include <algorithm>
#include <iterator>
#include <memory>

namespace vorn {

TfrmAttrToolbar3 *ToolbarOneForm = nullptr;

TfrmAttrToolbar3::TfrmAttrToolbar3() : QWidget(nullptr, WindowFlags), m_windowToken(*this)
{
    setObjectName(QStringLiteral("frmAttrToolbar3"));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    QFont face(QStringLiteral("MS Sans Serif"));
    face.setPixelSize(11);
    setFont(face);
    // No minimum size: the layout must be able to reach 41 pixels wide.
    resize(DesignWidth, DesignHeight);

    QPushButton **fields[] = {&BitBtn1, &BitBtn2, &BitBtn3, &BitBtn4, &BitBtn5,
                              &BitBtn6, &BitBtn7, &BitBtn8, &BitBtn9, &BitBtn10};
    static_assert(std::size(fields) == ToolbarButtonCount);
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        const ToolbarButton &designed = ToolbarButtons()[i];
        auto *button = new QPushButton(this);
        button->setObjectName(QString::fromUtf8(designed.name));
        button->setGeometry(designed.designedLeft, 0, ButtonSize, ButtonSize);
        connect(button, &QPushButton::clicked, this,
                [this, button] { RunHandler([&] { BitBtn1Click(button); }); });
        *fields[i] = button;
    }
    FormCreate();
}

TfrmAttrToolbar3::~TfrmAttrToolbar3()
{
    if (m_modalLoop != nullptr)
        m_modalLoop->quit();
    if (ToolbarOneForm == this)
        ToolbarOneForm = nullptr;
}

std::array<QPushButton *, ToolbarButtonCount> TfrmAttrToolbar3::Buttons() const
{
    return {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5,
            BitBtn6, BitBtn7, BitBtn8, BitBtn9, BitBtn10};
}

// Runs before the window exists. The tags follow the component order, so
// the buttons' order on the form decides which entry each one gets.
void TfrmAttrToolbar3::FormCreate()
{
    setWindowTitle(QStringLiteral("Nalvo Report Utilites"));
    int16_t tag = 1;
    for (QObject *child : children()) {
        auto *button = qobject_cast<QPushButton *>(child);
        if (button == nullptr)
            continue;
        button->setProperty(TagProperty, tag);
        button->setToolTip(QString::fromUtf8(ToolbarButtonHint(tag)));
        // The pictures are Qt resources, named by their path.
        const char *picture = ToolbarButtonPictureName(tag);
        button->setIcon(picture != nullptr ? QIcon(QString::fromUtf8(picture)) : QIcon());
        ++tag;
    }
}

void TfrmAttrToolbar3::RunHandler(const std::function<void()> &handler)
{
    ++m_handlerDepth;
    platform::RunEventHandler(handler);
    --m_handlerDepth;
}

void TfrmAttrToolbar3::BitBtn1Click(QPushButton *sender)
{
    ToolbarButtonAction(static_cast<int16_t>(sender->property(TagProperty).toInt()));
}

// The window's own: the widget's copy is refreshed only when the window
// moves or is resized, and a frame can come without either. While a frame
// is being built or resized, Qt can measure the window against a frame
// that does not fit round it yet; such margins (below zero) are passed
// over for the last ones that made sense.
QMargins TfrmAttrToolbar3::FrameMargins() const
{
    const QWindow *window = windowHandle();
    if (window == nullptr)
        return m_frame;
    const QMargins frame = window->frameMargins();
    if (frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0)
        m_frame = frame;
    return m_frame;
}

QRect TfrmAttrToolbar3::OuterGeometry() const
{
    return geometry().marginsAdded(FrameMargins());
}

// Outer sizes include the window manager's frame, where there is one.
void TfrmAttrToolbar3::SetOuterWidth(int width)
{
    const QMargins m = FrameMargins();
    resize(std::max(1, width - m.left() - m.right()), height());
}

void TfrmAttrToolbar3::SetOuterHeight(int height)
{
    const QMargins m = FrameMargins();
    resize(width(), std::max(1, height - m.top() - m.bottom()));
}

void TfrmAttrToolbar3::FormResize(KeptDimensions kept)
{
    m_laidOutMargins = FrameMargins();
    const int outerWidth = OuterGeometry().width();
    const int targetWidth = ToolbarTargetWidth(outerWidth);
    if (m_widthRequest.ShouldAsk(outerWidth, targetWidth, kept.width))
        SetOuterWidth(targetWidth);

    // Each step reads the size anew: the nested run may have changed it,
    // and a refused width leaves the one the window really has.
    const ButtonPlacement placement =
        PlaceToolbarButtons(OuterGeometry().width(), ToolbarButtonCount, ButtonSize, ButtonSize);
    const auto buttons = Buttons();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->move(placement.cells[i].left, placement.cells[i].top);

    const int outerHeight = OuterGeometry().height();
    if (m_heightRequest.ShouldAsk(outerHeight, placement.outerHeight, kept.height))
        SetOuterHeight(placement.outerHeight);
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
        setGeometry(QRect(*m_placement + QPoint(frame.left(), frame.top()), size()));
}

void TfrmAttrToolbar3::closeEvent(QCloseEvent *event)
{
    RunHandler([&] { FormClose(); });
    event->accept();
}

// The close action is always to destroy the toolbar, exactly once: a
// modeless one through the message loop once the close has been handled
// (never inside this handler), a modal one by VornDialog when its loop
// ends. A closed toolbar is no longer the one VornCloseToolbarOne closes.
void TfrmAttrToolbar3::FormClose()
{
    if (ToolbarOneForm == this)
        ToolbarOneForm = nullptr;
    if (m_modalLoop != nullptr)
        m_modalLoop->quit();
    else
        setAttribute(Qt::WA_DeleteOnClose);
}

void TfrmAttrToolbar3::ShowWindow()
{
    show();
    if (windowHandle() == nullptr || windowHandle()->handle() == nullptr)
        throw Failure(VORN_PLATFORM_ERROR, "the toolbar window cannot be created");
}

void TfrmAttrToolbar3::ShowModeless()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        throw Failure(VORN_PLATFORM_ERROR, "there is no screen to show the toolbar on");
    // The first layout comes before the placing, so the window is centred
    // at the size it keeps.
    FormResize();
    const QRect area = screen->geometry();
    const QSize outer = OuterGeometry().size();
    m_placement = QPoint(area.x() + (area.width() - outer.width()) / 2,
                         area.y() + (area.height() - outer.height()) / 2);
    move(*m_placement);
    ShowWindow();
}

void TfrmAttrToolbar3::ShowModal()
{
    m_placement = QPoint(0, 0);
    move(*m_placement);
    setWindowModality(Qt::ApplicationModal);
    ShowWindow();
    QEventLoop loop;
    m_modalLoop = &loop;
    loop.exec();
    m_modalLoop = nullptr;
}

void OpenToolbarOne()
{
    platform::EnsureApplication();
    // Headless, only VornCloseToolbarOne can close a toolbar: the one it
    // closes never gives way to another while it stays open.
    if (platform::HeadlessRequested() && ToolbarOneForm != nullptr)
        CloseToolbarOne();
    auto form = std::make_unique<TfrmAttrToolbar3>();
    form->ShowModeless();
    ToolbarOneForm = form.release();
}

void CloseToolbarOne()
{
    if (ToolbarOneForm == nullptr)
        throw Failure(VORN_NOTHING_OPEN, "no toolbar is open");
    TfrmAttrToolbar3 *form = ToolbarOneForm;
    form->close();
    // From inside one of its own handlers (a button's action), the
    // destruction that close() queued follows when the handler returns.
    if (!form->InHandler())
        delete form;
}

void RunToolbarDialog()
{
    platform::RefuseWithoutUser();
    platform::EnsureApplication();
    auto form = std::make_unique<TfrmAttrToolbar3>();
    form->ShowModal();
}

} // namespace vorn
