// The process-wide printer. Destroyed from the application's own shutdown,
// not from static destruction, where the print system may already be gone.
#include "platform/qt/printer.h"

#include <QCoreApplication>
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

} // namespace vorn::platform
