// Print and Printer Setup on Win32 with no printer installed: Wine must see
// none here (CUPS_SERVER names a server that is not there), and both
// commands then show the error box before any dialog and print nothing.
#include "viewer_host_fixture.h"

#include "vornviewer.h"

#include <winspool.h>

#include <string>

namespace vorn::test {
namespace {

DWORD PrintersWineSees()
{
    DWORD needed = 0, count = 0;
    EnumPrintersW(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 1, nullptr, 0, &needed,
                  &count);
    if (needed == 0)
        return 0;
    std::vector<BYTE> buffer(needed);
    EnumPrintersW(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 1, buffer.data(), needed,
                  &needed, &count);
    return count;
}

class NoPrinter : public ViewerHost {
  protected:
    void SetUp() override
    {
        ASSERT_EQ(PrintersWineSees(), 0u) << "Wine sees a printer; these cases need none";
        ViewerHost::SetUp();
    }

    // Chooses item; the first window to appear must be the error box,
    // whose message is returned once Enter has closed it.
    std::wstring ErrorBoxOf(MenuIndex item)
    {
        MessageBoxText box;
        RunWhilePumping([&] {
            PressInMenuFor(item);
            box = CloseMessageBoxWithEnter();
        });
        EXPECT_EQ(box.title, OwnProgramName()) << "a dialog came before the error box";
        return box.message;
    }
};

} // namespace

TEST_F(NoPrinter, PrintShowsTheErrorBoxAndTheViewerStaysOpen)
{
    EXPECT_EQ(ErrorBoxOf(PrintItem), L"There is no default printer currently selected.");
    EXPECT_TRUE(IsWindowVisible(viewer));
    EXPECT_TRUE(IsWindowEnabled(viewer)) << "the viewer was left disabled";
}

TEST_F(NoPrinter, PrinterSetupShowsTheErrorBoxInsteadOfTheForm)
{
    EXPECT_EQ(ErrorBoxOf(PrinterSetupItem), L"There is no default printer currently selected.");
    EXPECT_TRUE(IsWindowEnabled(viewer));
}

} // namespace vorn::test
