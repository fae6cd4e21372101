// The one printer of the process, shared by every viewer's Printer Setup
// and Print commands, so a choice made in one holds for the next job.
#pragma once

class QPrinter;

namespace vorn::platform {

// Made on first use at the printer's own resolution; with no print queue
// installed it prints to a PDF file. Lives until the application object is
// destroyed. GUI thread only.
QPrinter &Printer();

} // namespace vorn::platform
