// Print on Win32 to a real print queue (the CUPS PDF queue that
// print_queue_win32.sh starts): the Print dialog is confirmed with Enter on
// the default printer. The picture shown and the page geometry go to the
// folder named by VORN_PRINT_CHECK, where the script compares them with the
// PDF that CUPS writes.
#include "viewer_host_fixture.h"

#include "vornviewer.h"

#include <commdlg.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace vorn::test {
namespace {

using PrintQueue = ViewerHost;

std::string CheckFolder()
{
    const char *folder = std::getenv("VORN_PRINT_CHECK");
    return folder != nullptr ? folder : "";
}

// The printable width of the default printer's page in points.
double PrintableWidthPoints()
{
    PRINTDLGW dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.Flags = PD_RETURNDEFAULT | PD_RETURNDC;
    if (!PrintDlgW(&dialog))
        return 0;
    const double points =
        GetDeviceCaps(dialog.hDC, HORZRES) * 72.0 / GetDeviceCaps(dialog.hDC, LOGPIXELSX);
    DeleteDC(dialog.hDC);
    GlobalFree(dialog.hDevMode);
    GlobalFree(dialog.hDevNames);
    return points;
}

} // namespace

TEST_F(PrintQueue, PrintsThePictureOnOnePage)
{
    const std::string folder = CheckFolder();
    ASSERT_FALSE(folder.empty()) << "VORN_PRINT_CHECK is not set: run print_queue_win32.sh";
    const double printable = PrintableWidthPoints();
    ASSERT_GT(printable, 0) << "Wine sees no default printer";

    // The picture as shown, top row first, as a binary PPM.
    const ScreenPixels screen = ReadClientArea();
    FILE *ppm = std::fopen((folder + "/expected.ppm").c_str(), "wb");
    ASSERT_NE(ppm, nullptr);
    std::fprintf(ppm, "P6\n%d %d\n255\n", screen.width, screen.height);
    for (int y = screen.height - 1; y >= 0; --y)
        for (int x = 0; x < screen.width; ++x) {
            const uint8_t *p = &screen.rows[(std::size_t(y) * screen.width + x) * 4];
            const uint8_t rgb[3] = {p[2], p[1], p[0]};
            std::fwrite(rgb, 1, 3, ppm);
        }
    std::fclose(ppm);

    RECT outer;
    GetWindowRect(viewer, &outer);
    FILE *geometry = std::fopen((folder + "/geometry").c_str(), "w");
    ASSERT_NE(geometry, nullptr);
    std::fprintf(geometry, "%d %d %ld %ld %.3f\n", screen.width, screen.height,
                 outer.right - outer.left, outer.bottom - outer.top, printable);
    std::fclose(geometry);

    bool confirmed = false;
    RunWhilePumping([&] {
        PressInMenuFor(PrintItem);
        HWND dialog = WaitForOwnWindow(L"#32770");
        ASSERT_NE(dialog, nullptr) << "no print dialog";
        ASSERT_TRUE(FocusWindow(dialog));
        Press(VK_RETURN);
        confirmed = WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); });
        // The GUI thread answers once it is back in a message loop: the
        // print command has returned, or its error box is up.
        DWORD_PTR answer = 0;
        SendMessageTimeoutW(viewer, WM_NULL, 0, 0, SMTO_NORMAL, PatienceMs(), &answer);
        EXPECT_EQ(FindOwnWindow(L"#32770"), nullptr) << "an error box came up";
    });
    EXPECT_TRUE(confirmed) << "Enter did not confirm the print dialog";
}

} // namespace vorn::test

namespace vorn::test {

// The print server goes away while the Print dialog is open: the job is
// lost, and the user is told so with the error box. The script stops the
// queue's CUPS daemon when asked through the check folder ("stop-queue")
// and answers once it no longer runs ("queue-stopped"); it runs this case
// on its own, after the job of PrintsThePictureOnOnePage has been written.
TEST_F(PrintQueue, AServerGoneDuringTheDialogShowsTheErrorBox)
{
    const std::string folder = CheckFolder();
    ASSERT_FALSE(folder.empty()) << "VORN_PRINT_CHECK is not set: run print_queue_win32.sh";
    const std::string request = folder + "/stop-queue", answer = folder + "/queue-stopped";
    MessageBoxText box;
    RunWhilePumping([&] {
        PressInMenuFor(PrintItem);
        HWND dialog = WaitForOwnWindow(L"#32770");
        ASSERT_NE(dialog, nullptr) << "no print dialog";
        FILE *ask = std::fopen(request.c_str(), "w");
        ASSERT_NE(ask, nullptr);
        std::fclose(ask);
        ASSERT_TRUE(WaitUntil(
            [&] {
                FILE *stopped = std::fopen(answer.c_str(), "r");
                if (stopped != nullptr)
                    std::fclose(stopped);
                return stopped != nullptr;
            },
            60000))
            << "the script did not stop the queue";
        ASSERT_TRUE(FocusWindow(dialog));
        Press(VK_RETURN);
        box = CloseMessageBoxWithEnter(OwnProgramName().c_str());
    });
    EXPECT_EQ(box.message.rfind(L"The print job did not reach the printer \"PDF\". ", 0), 0u)
        << "the error box says: " << std::string(box.message.begin(), box.message.end());
    EXPECT_TRUE(IsWindowVisible(viewer));
    EXPECT_TRUE(IsWindowEnabled(viewer)) << "the viewer was left disabled";
}

// With a printer, Printer Setup shows the set-up form, in which the user
// chooses the printer; Esc closes it and nothing is printed.
TEST_F(PrintQueue, PrinterSetupShowsTheFormThatChoosesThePrinter)
{
    bool printerChoice = false, closed = false;
    RunWhilePumping([&] {
        PressInMenuFor(PrinterSetupItem);
        HWND form = WaitForOwnWindow(L"#32770");
        ASSERT_NE(form, nullptr) << "no set-up form";
        // The printer name's combo box of the set-up form.
        printerChoice = FindChild(form, L"ComboBox") != nullptr;
        ASSERT_TRUE(FocusWindow(form));
        Press(VK_ESCAPE);
        closed = WaitUntil([&] { return !IsWindow(form) || !IsWindowVisible(form); });
    });
    EXPECT_TRUE(printerChoice);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(IsWindowEnabled(viewer));
}

} // namespace vorn::test
