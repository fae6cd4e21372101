// The one printer of the process, shared by every viewer's Printer Setup
// and Print commands, so a choice made in one holds for the next job.
#pragma once

#include <QAbstractPrintDialog>

#include <string>

class QPrintDialog;
class QPrinter;

namespace vorn::platform {

// Made on first use at the printer's own resolution; with no print queue
// installed it prints to a PDF file. Lives until the application object is
// destroyed. GUI thread only.
QPrinter &Printer();

// The choices the Print and Printer Setup dialogs offer: no page range and
// no selection, the page size under the printer's properties. Printing to a
// file stays: with no print queue installed it is the one printer on offer
// (a PDF file).
QAbstractPrintDialog::PrintDialogOptions PrintDialogOptions();

// Makes a print dialog over Printer() propose the printer chosen last. Qt's
// dialog proposes a printer by name, and falls back to the default print
// queue when the last choice was printing to a file, which has no name;
// printsToFile tells which it was, read before the dialog was made (making
// it already switches the printer to the queue it proposes).
bool PrintsToFile();
void ProposeChosenPrinter(QPrintDialog &dialog, bool printsToFile);

// Why the job that Printer() has just ended did not reach its print queue,
// or "" when it did or went to a file. Qt hands a finished job to CUPS and
// drops CUPS's answer, so QPainter::end() succeeds even when the print
// server has gone; the answer is read back from CUPS itself (the library
// Qt's print plugin loaded, on this thread) right after the job ends.
std::string LostPrintJobReason();

} // namespace vorn::platform
