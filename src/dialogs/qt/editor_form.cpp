// The shared form set-up of the editors: border, font, modality, placement,
// and the widgets a control table describes.
#include "dialogs/qt/editor_form.h"

#include "platform/qt/error_box.h"
#include "platform/qt/window_event.h"

#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>

namespace vorn {
namespace {

// The style group boxes are drawn in. Qt's Fusion style, Linux's default,
// puts a box's title above its frame, so the frame line runs lower than the
// tables assume and crosses their first row of controls (16 pixels down).
// Qt's Windows style draws the title on the frame's top line, as the
// tables are laid out for. Null where Qt was built without it.
QStyle *GroupBoxStyle()
{
    // Made once for the application, and gone with it.
    static QPointer<QStyle> style;
    if (style.isNull()) {
        style = QStyleFactory::create(QStringLiteral("Windows"));
        if (style != nullptr)
            style->setParent(QCoreApplication::instance());
    }
    return style;
}

QGroupBox *MakeGroupBox(const ControlDesign &row, QWidget *parent)
{
    auto *box = new QGroupBox(QString::fromLatin1(row.text), parent);
    if (QStyle *style = GroupBoxStyle())
        box->setStyle(style);
    return box;
}

QPushButton *MakeButton(const ControlDesign &row, QWidget *parent)
{
    auto *button = new QPushButton(QString::fromLatin1(row.text), parent);
    // Qt would make an auto-default button the default when the form shows
    // or the button is focused, and Enter in an edit box would press it.
    // keyPressEvent gives Enter to the focused button instead.
    button->setAutoDefault(false);
    return button;
}

QScrollBar *MakeScrollBar(const ControlDesign &row, QWidget *parent)
{
    const bool horizontal = row.kind == ControlKind::HorizontalScrollBar;
    auto *bar = new QScrollBar(horizontal ? Qt::Horizontal : Qt::Vertical, parent);
    bar->setRange(row.range.min, row.range.max);
    bar->setSingleStep(row.range.lineStep);
    // Qt's page step is both the trough-click step and the thumb's share of
    // the trough; the trough step (1) also gives the smallest thumb, as the
    // table's page size of 0 asks.
    bar->setPageStep(std::max(row.range.troughStep, row.range.pageSize));
    bar->setValue(row.range.min);
    bar->setFocusPolicy(Qt::StrongFocus);
    // Left and Up move towards the minimum on both orientations.
    if (horizontal)
        bar->setInvertedControls(false);
    return bar;
}

// The widget of one table row, placed at its pixel rectangle in parent.
QWidget *MakeControl(const ControlDesign &row, QWidget *parent)
{
    const QString text = QString::fromLatin1(row.text);
    QRect geometry(row.left, row.top, row.width, row.height);
    QWidget *widget = nullptr;
    switch (row.kind) {
    case ControlKind::PushButton:
        widget = MakeButton(row, parent);
        break;
    case ControlKind::GroupBox:
        widget = MakeGroupBox(row, parent);
        break;
    case ControlKind::Label: {
        auto *label = new QLabel(text, parent);
        // Sized to their text like the toolkit's self-sizing labels: never
        // narrower than the table asks, but wide enough for the caption in
        // the font at hand, the ink of a letter such as Y that reaches past
        // its advance included.
        const QFontMetrics metrics(label->font());
        geometry.setWidth(std::max(
            {geometry.width(), label->sizeHint().width(), metrics.boundingRect(text).width()}));
        widget = label;
        break;
    }
    case ControlKind::Edit:
        widget = new QLineEdit(text, parent);
        break;
    case ControlKind::HorizontalScrollBar:
    case ControlKind::VerticalScrollBar:
        widget = MakeScrollBar(row, parent);
        break;
    }
    widget->setObjectName(QString::fromLatin1(row.name));
    widget->setGeometry(geometry);
    return widget;
}

} // namespace

EditorForm::EditorForm(const FormDesign &table, const EditorBehaviour &behaviour)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_placement(table.placement), m_behaviour(behaviour)
{
    setObjectName(QString::fromLatin1(table.objectName));
    setWindowTitle(QString::fromLatin1(table.caption));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(table.clientWidth, table.clientHeight);
    // The controls are laid out in pixels for the table's font; where it is
    // missing, a sans of the same height takes its place.
    QFont font(QString::fromLatin1(table.font.family));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(table.font.pixelHeight);
    setFont(font);

    // Tab order walks a group box's contents right after the box, so each
    // box exists before the controls inside it.
    QHash<QString, QWidget *> made;
    QWidget *previous = nullptr;
    for (const ControlDesign *row : InTabOrder(table)) {
        QWidget *parent =
            row->parent == nullptr ? this : made.value(QString::fromLatin1(row->parent));
        QWidget *widget = MakeControl(*row, parent);
        made.insert(widget->objectName(), widget);
        if (!TakesFocus(row->kind))
            continue;
        if (previous != nullptr)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    made.value(QString::fromLatin1(table.firstFocus))->setFocus();
    for (const EventBinding &binding : behaviour)
        Bind(binding);
}

void EditorForm::Bind(const EventBinding &binding)
{
    EditorHandler handler = binding.handler;
    const auto run = [this, handler] {
        platform::RunEventHandler([this, handler] { handler(*this); });
    };
    QWidget *control = Control<QWidget>(binding.control);
    if (auto *button = qobject_cast<QPushButton *>(control))
        connect(button, &QPushButton::clicked, this, run);
    else if (auto *edit = qobject_cast<QLineEdit *>(control))
        connect(edit, &QLineEdit::textChanged, this, run);
    else if (auto *bar = qobject_cast<QScrollBar *>(control))
        connect(bar, &QScrollBar::valueChanged, this, run);
    else
        throw std::logic_error(std::string("no event to bind on ") + binding.control);
}

std::string EditorForm::Text(const char *edit) const
{
    return Control<QLineEdit>(edit)->text().toStdString();
}

void EditorForm::SetText(const char *edit, const std::string &text)
{
    Control<QLineEdit>(edit)->setText(QString::fromStdString(text));
}

int EditorForm::Position(const char *bar) const
{
    return Control<QScrollBar>(bar)->value();
}

void EditorForm::SetPosition(const char *bar, int position)
{
    Control<QScrollBar>(bar)->setValue(position);
}

void EditorForm::ShowModal()
{
    QRect area;
    if (m_placement == FormPlacement::ScreenCentre) {
        if (QScreen *primary = QGuiApplication::primaryScreen())
            area = primary->geometry();
    } else {
        for (QScreen *screen : QGuiApplication::screens())
            area = area.united(screen->geometry());
    }
    if (!area.isEmpty()) {
        const QSize outer = frameGeometry().size();
        move(area.x() + (area.width() - outer.width()) / 2,
             area.y() + (area.height() - outer.height()) / 2);
    }
    exec();
}

bool EditorForm::event(QEvent *event)
{
    return platform::RunWindowEvent([&] { return QDialog::event(event); });
}

void EditorForm::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (auto *button = qobject_cast<QPushButton *>(focusWidget()))
            button->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace vorn
