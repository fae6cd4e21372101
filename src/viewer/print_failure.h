// What a failed print job says, the same on both builds: the step of the
// job that failed, in the user's words.
#pragma once

#include <string>

namespace vorn {

// The steps of a print job that may fail.
enum class PrintStep {
    Start,    // the document could not be started
    Page,     // the page could not be drawn or ended
    Delivery, // the finished job did not reach the printer
};

// The text for a failure at step; printerName is the chosen printer's (the
// Delivery text names it).
std::string PrintFailureText(PrintStep step, const std::string &printerName);

} // namespace vorn
