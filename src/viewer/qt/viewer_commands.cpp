// The viewer's context menu and its commands. The menu opens only from a
// right-button press (never by itself, on release or from the menu key);
// each choice runs as an event handler of the viewer, so a failure shows
// the error box and the window stays open.
#include "viewer/qt/viewer_window.h"

#include "platform/qt/error_box.h"
#include "platform/qt/printer.h"
#include "viewer/command_texts.h"
#include "viewer/info_text.h"
#include "viewer/qt/modal_dialog.h"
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

    const auto bind = [this](QAction *action, void (TfrmVornOpenGL::*handler)()) {
        connect(action, &QAction::triggered, this, [this, handler] {
            HandlerScope scope(*this);
            platform::RunEventHandler([&] { (this->*handler)(); });
            // A command of an older viewer made its own context current;
            // the newest viewer's is the one the exports rely on.
            MakeViewerContextCurrent();
        });
    };
    const auto item = [this, &bind](QMenu *menu, const char *caption,
                                    void (TfrmVornOpenGL::*handler)()) {
        auto *action = new QAction(QString::fromLatin1(caption), this);
        menu->addAction(action);
        bind(action, handler);
        return action;
    };

    Redraw1 = item(PopupMenu1, "Redraw", &TfrmVornOpenGL::Redraw1Click);
    Lights1 = new QAction(QStringLiteral("Lights"), this);
    Lights1->setCheckable(true);
    Lights1->setChecked(true);
    PopupMenu1->addAction(Lights1);
    // A checkable action flips its own mark before it reports the choice;
    // Lights1Click is the one place that flips it, so Qt's flip is undone
    // first (connections run in the order they were made).
    connect(Lights1, &QAction::triggered, this, [this](bool checked) {
        const QSignalBlocker blocker(Lights1);
        Lights1->setChecked(!checked);
    });
    bind(Lights1, &TfrmVornOpenGL::Lights1Click);
    Save1 = item(PopupMenu1, "Save", &TfrmVornOpenGL::Save1Click);
    ImageInfo1 = item(PopupMenu1, "Image Info", &TfrmVornOpenGL::ImageInfo1Click);
    Setup1 = PopupMenu1->addMenu(QStringLiteral("Setup"));
    Setup1->setObjectName(QStringLiteral("Setup1"));
    Camera = item(Setup1, "&Camera", &TfrmVornOpenGL::CameraClick);
    Background1 = item(Setup1, "&Background", &TfrmVornOpenGL::Background1Click);
    Light1 = item(Setup1, "&Light", &TfrmVornOpenGL::Light1Click);
    PrinterSetup1 = item(PopupMenu1, "Printer Setup", &TfrmVornOpenGL::PrinterSetup1Click);
    Print1 = item(PopupMenu1, "Print", &TfrmVornOpenGL::Print1Click);
    Copy1 = item(PopupMenu1, "Copy", &TfrmVornOpenGL::Copy1Click);
    About1 = item(PopupMenu1, "About", &TfrmVornOpenGL::About1Click);
    Help1 = item(PopupMenu1, "Help", &TfrmVornOpenGL::Help1Click);
}

void TfrmVornOpenGL::FormMouseDown(Qt::MouseButton button, int x, int y)
{
    if (button != Qt::RightButton)
        return;
    // The point is the frame's top-left corner plus the client coordinates
    // of the press, so it lies up and left of the pointer by the frame and
    // caption. The menu is centred on it horizontally, its top edge there.
    const QPoint outer = framePosition();
    const QPoint at(outer.x() + x, outer.y() + y);
    PopupMenu1->ensurePolished();
    PopupMenu1->popup(QPoint(at.x() - PopupMenu1->sizeHint().width() / 2, at.y()));
}

void TfrmVornOpenGL::FormMouseMove() {}

void TfrmVornOpenGL::Lights1Click()
{
    Lights1->setChecked(!Lights1->isChecked());
    Invalidate();
}

void TfrmVornOpenGL::ImageInfo1Click()
{
    const DriverStrings driver = MakeContextCurrent() ? CurrentDriverStrings() : DriverStrings{};
    ShowMessage(*this, QString::fromStdString(ImageInfoText(width(), height(), driver)));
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

void TfrmVornOpenGL::About1Click()
{
    ShowMessage(*this, QString::fromStdString(AboutText()));
}

void TfrmVornOpenGL::Help1Click()
{
    ShowMessage(*this, QString::fromStdString(HelpText()));
}

} // namespace vorn
