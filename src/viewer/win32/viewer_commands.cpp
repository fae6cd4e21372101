// The viewer's context menu and its commands on Win32. The menu opens only
// from a right-button press (never on release or from the menu key); its
// choice comes back as a WM_COMMAND after the menu has closed, and each
// command runs as an event handler of the viewer, so a failure shows the
// error box and the window stays open.
//
// Implements: CreatePopupMenu, FormMouseDown, FormMouseMove, FormCommand
// and the menu handlers of TfrmVornOpenGL; the image commands are in
// image_output.cpp. Needs user32.
#include "viewer/win32/viewer_window.h"

#include "platform/win32/error_box.h"
#include "platform/win32/printer.h"
#include "platform/win32/text_box.h"
#include "viewer/command_texts.h"
#include "viewer/info_text.h"

namespace vorn {

void TfrmVornOpenGL::CreatePopupMenu()
{
    PopupMenu1 = ::CreatePopupMenu();
    HMENU Setup1 = ::CreatePopupMenu();
    AppendMenuW(Setup1, MF_STRING, Camera, L"&Camera");
    AppendMenuW(Setup1, MF_STRING, Background1, L"&Background");
    AppendMenuW(Setup1, MF_STRING, Light1, L"&Light");

    AppendMenuW(PopupMenu1, MF_STRING, Redraw1, L"Redraw");
    AppendMenuW(PopupMenu1, MF_STRING | MF_CHECKED, Lights1, L"Lights");
    AppendMenuW(PopupMenu1, MF_STRING, Save1, L"Save");
    AppendMenuW(PopupMenu1, MF_STRING, ImageInfo1, L"Image Info");
    // The sub-menu goes with PopupMenu1 when the form destroys it.
    AppendMenuW(PopupMenu1, MF_POPUP, reinterpret_cast<UINT_PTR>(Setup1), L"Setup");
    AppendMenuW(PopupMenu1, MF_STRING, PrinterSetup1, L"Printer Setup");
    AppendMenuW(PopupMenu1, MF_STRING, Print1, L"Print");
    AppendMenuW(PopupMenu1, MF_STRING, Copy1, L"Copy");
    AppendMenuW(PopupMenu1, MF_STRING, About1, L"About");
    AppendMenuW(PopupMenu1, MF_STRING, Help1, L"Help");
}

void TfrmVornOpenGL::FormMouseDown(int button, int x, int y)
{
    if (button != VK_RBUTTON || PopupMenu1 == nullptr)
        return;
    // The point is the frame's top-left corner plus the client coordinates
    // of the press, so it lies up and left of the pointer by the frame and
    // caption. The menu is centred on it horizontally, its top edge there.
    RECT outer;
    GetWindowRect(m_handle, &outer);
    // A menu of a window that is not in the foreground would not close
    // when the user clicks elsewhere.
    SetForegroundWindow(m_handle);
    TrackPopupMenu(PopupMenu1, TPM_CENTERALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, outer.left + x,
                   outer.top + y, 0, m_handle, nullptr);
}

void TfrmVornOpenGL::FormMouseMove() {}

bool TfrmVornOpenGL::FormCommand(UINT id)
{
    using Handler = void (TfrmVornOpenGL::*)();
    Handler handler = nullptr;
    switch (id) {
    case Redraw1:
        handler = &TfrmVornOpenGL::Redraw1Click;
        break;
    case Lights1:
        handler = &TfrmVornOpenGL::Lights1Click;
        break;
    case Save1:
        handler = &TfrmVornOpenGL::Save1Click;
        break;
    case ImageInfo1:
        handler = &TfrmVornOpenGL::ImageInfo1Click;
        break;
    case Camera:
        handler = &TfrmVornOpenGL::CameraClick;
        break;
    case Background1:
        handler = &TfrmVornOpenGL::Background1Click;
        break;
    case Light1:
        handler = &TfrmVornOpenGL::Light1Click;
        break;
    case PrinterSetup1:
        handler = &TfrmVornOpenGL::PrinterSetup1Click;
        break;
    case Print1:
        handler = &TfrmVornOpenGL::Print1Click;
        break;
    case Copy1:
        handler = &TfrmVornOpenGL::Copy1Click;
        break;
    case About1:
        handler = &TfrmVornOpenGL::About1Click;
        break;
    case Help1:
        handler = &TfrmVornOpenGL::Help1Click;
        break;
    default:
        return false;
    }
    platform::RunEventHandler([&] { (this->*handler)(); });
    // A command of an older viewer, or a dialog's loop, may have left
    // another context current; the newest viewer's is the one the exports
    // rely on.
    MakeViewerContextCurrent();
    return true;
}

void TfrmVornOpenGL::Lights1Click()
{
    CheckMenuItem(PopupMenu1, Lights1,
                  MF_BYCOMMAND | (LightsChecked() ? MF_UNCHECKED : MF_CHECKED));
    Invalidate();
}

void TfrmVornOpenGL::ImageInfo1Click()
{
    const DriverStrings driver = MakeContextCurrent() ? CurrentDriverStrings() : DriverStrings{};
    RECT client;
    GetClientRect(m_handle, &client);
    platform::ShowTextBox(m_handle, ImageInfoText(client.right, client.bottom, driver));
}

void TfrmVornOpenGL::PrinterSetup1Click()
{
    platform::ShowPrinterSetupDialog(m_handle);
}

void TfrmVornOpenGL::About1Click()
{
    platform::ShowTextBox(m_handle, AboutText());
}

void TfrmVornOpenGL::Help1Click()
{
    platform::ShowTextBox(m_handle, HelpText());
}

} // namespace vorn
