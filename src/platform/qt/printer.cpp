// The process-wide printer. Destroyed from the application's own shutdown,
// not from static destruction, where the print system may already be gone.
#include "platform/qt/printer.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QPrintDialog>
#include <QPrinter>

namespace vorn::platform {
namespace {

QPrinter *TheCurrentPrinter = nullptr;

void DestroyPrinter()
{
    delete TheCurrentPrinter;
    TheCurrentPrinter = nullptr;
}

} // namespace

QPrinter &Printer()
{
    if (TheCurrentPrinter == nullptr) {
        TheCurrentPrinter = new QPrinter(QPrinter::HighResolution);
        qAddPostRoutine(DestroyPrinter);
    }
    return *TheCurrentPrinter;
}

QAbstractPrintDialog::PrintDialogOptions PrintDialogOptions()
{
    return QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize;
}

bool PrintsToFile()
{
    return Printer().outputFormat() == QPrinter::PdfFormat;
}

void ProposeChosenPrinter(QPrintDialog &dialog, bool printsToFile)
{
    if (!printsToFile)
        return;
    // The dialog fills its list of printers as it is being shown, so the
    // choice is made when the show arrives, before the user sees it. Its
    // entry for a file is the one named in Qt's own words.
    class OnShow : public QObject {
      public:
        using QObject::QObject;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() != QEvent::Show)
                return false;
            if (auto *printers = watched->findChild<QComboBox *>(QStringLiteral("printers"))) {
                const int toFile = printers->findText(QPrintDialog::tr("Print to File (PDF)"));
                if (toFile >= 0)
                    printers->setCurrentIndex(toFile);
            }
            deleteLater();
            watched->removeEventFilter(this);
            return false;
        }
    };
    dialog.installEventFilter(new OnShow(&dialog));
}

} // namespace vorn::platform
