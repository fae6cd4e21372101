// The simple message box.
#include "platform/qt/text_box.h"

#include "platform/qt/clipboard.h"
#include "platform/qt/error_box.h"
#include "platform/qt/modal_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace vorn::platform {
namespace {

// The widest line of text, so a short text gets a box of its own width.
int WidestLine(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

QLabel *MessageLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(QStringLiteral("VornMessageText"));
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    return label;
}

// A driver's extension list alone can be taller than the screen: the text
// then scrolls inside a box that fits the room, so OK stays in reach.
QScrollArea *ScrollingInRoom(QLabel *label, const QSize &room)
{
    const int width = std::min(WidestLine(label->fontMetrics(), label->text()) + 8, room.width());
    label->setFixedWidth(width);
    label->setFixedHeight(label->heightForWidth(width));

    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(label);
    const bool scrolls = label->height() > room.height();
    const int bar = scrolls ? scroll->verticalScrollBar()->sizeHint().width() : 0;
    scroll->setFixedSize(width + bar, std::min(label->height(), room.height()));
    return scroll;
}

QDialogButtonBox *OkButton(QDialog &box)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal);
    buttons->setCenterButtons(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    return buttons;
}

// Ctrl+C copies the whole text, as message boxes do on the desktops; a part
// selected with the mouse is copied alone.
void CopyWholeTextOnCtrlC(QDialog &box, QLabel *label)
{
    auto *copy = new QShortcut(QKeySequence::Copy, &box);
    copy->setContext(Qt::WindowShortcut);
    QObject::connect(copy, &QShortcut::activated, label, [label] {
        RunEventHandler([label] {
            CopyTextToClipboard(label->hasSelectedText() ? label->selectedText() : label->text());
        });
    });
}

} // namespace

void ShowTextBox(QWindow &owner, const QString &text)
{
    QDialog box;
    box.setObjectName(QStringLiteral("VornMessageBox"));
    box.setWindowTitle(QGuiApplication::applicationDisplayName());

    QLabel *label = MessageLabel(text);
    const QScreen *screen =
        owner.screen() != nullptr ? owner.screen() : QGuiApplication::primaryScreen();
    const QSize room =
        screen != nullptr ? screen->availableGeometry().size() * 2 / 3 : QSize(800, 600);
    QScrollArea *scroll = ScrollingInRoom(label, room);
    CopyWholeTextOnCtrlC(box, label);

    auto *layout = new QVBoxLayout(&box);
    layout->addWidget(scroll);
    layout->addWidget(OkButton(box));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    RunModal(box, owner);
}

} // namespace vorn::platform
