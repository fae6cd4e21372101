// The one printer of the process, shared by every viewer's Printer Setup
// and Print commands, so a choice made in one holds for the next job.
//
// Implements: the chosen printer and its settings as the DEVMODE and
// DEVNAMES blocks of PrintDlgW, filled from the system's default printer on
// first use; the set-up form (PD_PRINTSETUP) and the print dialog, which
// both change that choice. Limits: the blocks are kept until the process
// ends; GUI thread only. Needs comdlg32, gdi32, kernel32.
#pragma once

#include <windows.h>

#include <string>

namespace vorn::platform {

// Shows the printer set-up form above owner; confirming it makes the
// printer and settings chosen there those of the next print job. With no
// printer installed, throws Failure(VORN_PLATFORM_ERROR) before any form
// is shown.
void ShowPrinterSetupDialog(HWND owner);

// Shows the print dialog above owner with no page range, no selection and
// no print-to-file choice. Returns the printer's device context for the
// confirmed choice (the caller deletes it with DeleteDC), or null when the
// user cancels. The number of copies goes to the printer's own settings.
// With no printer installed, throws as ShowPrinterSetupDialog does.
HDC ShowPrintDialog(HWND owner);

// The name of the printer chosen last, as the dialogs list it; empty while
// none has been chosen.
std::wstring ChosenPrinterName();

} // namespace vorn::platform
