// The process-wide printer choice and its two dialogs.
#include "platform/win32/printer.h"

#include "platform/win32/system_failure.h"

#include <commdlg.h>

#include <string>

namespace vorn::platform {
namespace {

// The choice: movable global blocks that PrintDlgW reads and replaces.
HGLOBAL ChosenDevMode = nullptr;
HGLOBAL ChosenDevNames = nullptr;

void Keep(const PRINTDLGW &dialog)
{
    ChosenDevMode = dialog.hDevMode;
    ChosenDevNames = dialog.hDevNames;
}

// Runs PrintDlgW with the current choice and keeps what it hands back;
// false when the user cancelled. Throws when no printer exists.
bool RunPrintDlg(PRINTDLGW &dialog)
{
    dialog.lStructSize = sizeof dialog;
    dialog.hDevMode = ChosenDevMode;
    dialog.hDevNames = ChosenDevNames;
    const BOOL confirmed = PrintDlgW(&dialog);
    Keep(dialog);
    if (confirmed)
        return true;
    const DWORD error = CommDlgExtendedError();
    if (error == PDERR_NODEFAULTPRN || error == PDERR_NODEVICES || error == PDERR_PRINTERNOTFOUND)
        ThrowPlatformFailure("There is no default printer currently selected");
    if (error != 0)
        ThrowPlatformFailure("The print dialog failed with error " + std::to_string(error));
    return false;
}

// The system's default printer, taken on first use; throws with none.
void EnsurePrinterChosen()
{
    if (ChosenDevNames != nullptr)
        return;
    PRINTDLGW dialog = {};
    dialog.Flags = PD_RETURNDEFAULT;
    RunPrintDlg(dialog);
}

} // namespace

void ShowPrinterSetupDialog(HWND owner)
{
    EnsurePrinterChosen();
    PRINTDLGW dialog = {};
    dialog.hwndOwner = owner;
    dialog.Flags = PD_PRINTSETUP;
    RunPrintDlg(dialog);
}

HDC ShowPrintDialog(HWND owner)
{
    EnsurePrinterChosen();
    PRINTDLGW dialog = {};
    dialog.hwndOwner = owner;
    dialog.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_HIDEPRINTTOFILE |
                   PD_USEDEVMODECOPIESANDCOLLATE;
    dialog.nCopies = 1;
    if (!RunPrintDlg(dialog))
        return nullptr;
    return dialog.hDC;
}

std::wstring ChosenPrinterName()
{
    if (ChosenDevNames == nullptr)
        return {};
    const auto *names = static_cast<const DEVNAMES *>(GlobalLock(ChosenDevNames));
    if (names == nullptr)
        return {};
    std::wstring name(reinterpret_cast<const wchar_t *>(names) + names->wDeviceOffset);
    GlobalUnlock(ChosenDevNames);
    return name;
}

} // namespace vorn::platform
