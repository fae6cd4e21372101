// The process-wide printer. Destroyed from the application's own shutdown,
// not from static destruction, where the print system may already be gone.
#include "platform/qt/printer.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QPrintDialog>
#include <QPrinter>

#include <dlfcn.h>

namespace vorn::platform {
namespace {

QPrinter *TheCurrentPrinter = nullptr;

// CUPS's status codes below this one report success (RFC 8011, 4.1.6.1:
// 0x0000 to 0x00FF); client and server errors start at 0x0400.
constexpr int FirstCupsErrorStatus = 0x0400;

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

std::string LostPrintJobReason()
{
    QPrinter &printer = Printer();
    if (printer.outputFormat() != QPrinter::NativeFormat || !printer.outputFileName().isEmpty())
        return {};
    // Only the copy of libcups already in the process knows the answer: one
    // that Qt has not loaded sent no job.
    void *cups = dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (cups == nullptr)
        return {};
    using LastError = int (*)();
    using LastErrorString = const char *(*)();
    const auto lastError = reinterpret_cast<LastError>(dlsym(cups, "cupsLastError"));
    const auto lastErrorString =
        reinterpret_cast<LastErrorString>(dlsym(cups, "cupsLastErrorString"));
    std::string reason;
    if (lastError != nullptr && lastError() >= FirstCupsErrorStatus) {
        const char *text = lastErrorString != nullptr ? lastErrorString() : nullptr;
        reason = text != nullptr && *text != '\0' ? text : "the print server refused the job";
    }
    dlclose(cups);
    return reason;
}

} // namespace vorn::platform
