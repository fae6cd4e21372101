// The texts of a failed print job.
#include "viewer/print_failure.h"

namespace vorn {

std::string PrintFailureText(PrintStep step, const std::string &printerName)
{
    switch (step) {
    case PrintStep::Start:
        return "The printer could not start the print job";
    case PrintStep::Page:
        return "The print job failed";
    case PrintStep::Delivery:
        break;
    }
    return "The print job did not reach the printer \"" + printerName + "\"";
}

} // namespace vorn
