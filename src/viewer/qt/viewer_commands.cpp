// The viewer's context menu and its commands. The menu opens only from a
// right-button press (never by itself, on release or from the menu key);
// each choice runs as an event handler of the viewer, so a failure shows
// the error box and the window stays open.
#include "viewer/qt/viewer_window.h"

#include "platform/floating_point_state.h"
#include "platform/qt/error_box.h"
#include "platform/qt/printer.h"
#include "viewer/info_text.h"
#include "viewer/qt/modal_dialog.h"
#include "viewer/viewer_menu.h"
#include "vornviewer.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPrintDialog>
#include <QPushButton>
#include <QSignalBlocker>

namespace vorn {

void TfrmVornOpenGL::CreatePopupMenu()
{
    // A menu is a widget and the form is a plain window, so the form cannot
    // own it; it goes with the form all the same.
    PopupMenu1 = new QMenu;
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    connect(this, &QObject::destroyed, PopupMenu1, [menu = PopupMenu1] { delete menu; });

    for (const MenuRow &row : ViewerMenu()) {
        // A sub-menu's row comes before its items.
        QMenu *parent = row.parent == MenuId::None ? PopupMenu1 : Action(row.parent)->menu();
        const QString caption = QString::fromLatin1(row.caption);
        if (row.handler == nullptr) {
            QMenu *menu = parent->addMenu(caption);
            menu->setObjectName(QString::fromLatin1(row.name));
            menu->menuAction()->setData(static_cast<unsigned>(row.id));
            continue;
        }
        auto *action = new QAction(caption, this);
        action->setObjectName(QString::fromLatin1(row.name));
        action->setData(static_cast<unsigned>(row.id));
        parent->addAction(action);
        if (row.checkable) {
            action->setCheckable(true);
            action->setChecked(true);
            // A checkable action flips its own mark before it reports the
            // choice; the handler is the one place that flips it, so Qt's
            // flip is undone first (connections run in the order they were
            // made).
            connect(action, &QAction::triggered, this, [action](bool checked) {
                const QSignalBlocker blocker(action);
                action->setChecked(!checked);
            });
        }
        connect(action, &QAction::triggered, this, [this, handler = row.handler] {
            // The menu runs in the host's loop: the context switch after
            // the command is library code too.
            const platform::LibraryFloatingPoint floatingPoint;
            HandlerScope scope(*this);
            platform::RunEventHandler([&] { (this->*handler)(); });
            // A command of an older viewer made its own context current;
            // the newest viewer's is the one the exports rely on.
            MakeViewerContextCurrent();
        });
    }
}

namespace {

QAction *FindAction(const QMenu &menu, unsigned id)
{
    for (QAction *action : menu.actions()) {
        if (action->data().toUInt() == id)
            return action;
        if (const QMenu *sub = action->menu())
            if (QAction *found = FindAction(*sub, id))
                return found;
    }
    return nullptr;
}

} // namespace

QAction *TfrmVornOpenGL::Action(MenuId id) const
{
    return PopupMenu1 != nullptr ? FindAction(*PopupMenu1, static_cast<unsigned>(id)) : nullptr;
}

void ViewerSurface::ShowPopupMenu(TfrmVornOpenGL &window, int x, int y)
{
    QMenu *const menu = window.PopupMenu1;
    // The point is the frame's top-left corner plus the client coordinates
    // of the press, so it lies up and left of the pointer by the frame and
    // caption. The menu is centred on it horizontally, its top edge there.
    const QPoint outer = window.framePosition();
    const QPoint at(outer.x() + x, outer.y() + y);
    menu->ensurePolished();
    menu->popup(QPoint(at.x() - menu->sizeHint().width() / 2, at.y()));
}

void ViewerSurface::SetLightsChecked(TfrmVornOpenGL &window, bool checked)
{
    window.Action(MenuId::Lights1)->setChecked(checked);
}

void ViewerSurface::ShowText(TfrmVornOpenGL &window, const std::string &text)
{
    ShowMessage(window, QString::fromStdString(text));
}

void TfrmVornOpenGL::PrinterSetup1Click()
{
    // The printer and its page, as a desktop's printer set-up offers them:
    // Qt's print dialog lists the printers and, under Properties, the page
    // settings; here it is titled and confirmed as a set-up and prints
    // nothing. Confirmed, it makes its choice the process's printer, which
    // the next Print proposes.
    const bool printsToFile = platform::PrintsToFile();
    QPrintDialog PrinterSetupDialog1(&platform::Printer());
    PrinterSetupDialog1.setObjectName(QStringLiteral("PrinterSetupDialog1"));
    PrinterSetupDialog1.setWindowTitle(QStringLiteral("Printer Setup"));
    PrinterSetupDialog1.setOptions(platform::PrintDialogOptions());
    platform::ProposeChosenPrinter(PrinterSetupDialog1, printsToFile);
    if (auto *buttons = PrinterSetupDialog1.findChild<QDialogButtonBox *>())
        if (QPushButton *ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("OK"));
    ExecModal(PrinterSetupDialog1, *this);
}

} // namespace vorn
