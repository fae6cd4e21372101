// The viewer's context menu and its commands on Win32. The menu opens only
// from a right-button press (never on release or from the menu key); its
// choice comes back as a WM_COMMAND after the menu has closed, and each
// command runs as an event handler of the viewer, so a failure shows the
// error box and the window stays open.
//
// Implements: CreatePopupMenu, FormCommand and the menu handlers of this
// front end, and the surface's menu and text box (ShowPopupMenu,
// SetLightsChecked, ShowText); the image commands are in image_output.cpp,
// the other handlers are the shared form's. Needs user32.
#include "viewer/win32/viewer_window.h"

#include "platform/win32/error_box.h"
#include "platform/win32/printer.h"
#include "platform/win32/text_box.h"
#include "platform/win32/wide_text.h"
#include "viewer/info_text.h"
#include "viewer/viewer_menu.h"

namespace vorn {

void TfrmVornOpenGL::CreatePopupMenu()
{
    PopupMenu1 = ::CreatePopupMenu();
    HMENU Setup1 = nullptr;
    for (const MenuRow &row : ViewerMenu()) {
        HMENU parent = row.parent == MenuId::Setup1 ? Setup1 : PopupMenu1;
        const std::wstring caption = platform::Utf8ToWide(row.caption);
        if (row.handler == nullptr) {
            // The sub-menu goes with PopupMenu1 when the form destroys it.
            Setup1 = ::CreatePopupMenu();
            AppendMenuW(parent, MF_POPUP, reinterpret_cast<UINT_PTR>(Setup1), caption.c_str());
            continue;
        }
        AppendMenuW(parent, MF_STRING | (row.checkable ? MF_CHECKED : 0u),
                    static_cast<UINT_PTR>(row.id), caption.c_str());
    }
}

void ViewerSurface::ShowPopupMenu(TfrmVornOpenGL &window, int x, int y)
{
    if (window.PopupMenu1 == nullptr)
        return;
    // The point is the frame's top-left corner plus the client coordinates
    // of the press, so it lies up and left of the pointer by the frame and
    // caption. The menu is centred on it horizontally, its top edge there.
    RECT outer;
    GetWindowRect(window.m_handle, &outer);
    // A menu of a window that is not in the foreground would not close
    // when the user clicks elsewhere.
    SetForegroundWindow(window.m_handle);
    TrackPopupMenu(window.PopupMenu1, TPM_CENTERALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON,
                   outer.left + x, outer.top + y, 0, window.m_handle, nullptr);
}

bool TfrmVornOpenGL::FormCommand(UINT id)
{
    const MenuHandler handler = HandlerOf(id);
    if (handler == nullptr)
        return false;
    platform::RunEventHandler([&] { (this->*handler)(); });
    // A command of an older viewer, or a dialog's loop, may have left
    // another context current; the newest viewer's is the one the exports
    // rely on.
    MakeViewerContextCurrent();
    return true;
}

void ViewerSurface::SetLightsChecked(TfrmVornOpenGL &window, bool checked)
{
    CheckMenuItem(window.PopupMenu1, static_cast<UINT>(MenuId::Lights1),
                  MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void ViewerSurface::ShowText(TfrmVornOpenGL &window, const std::string &text)
{
    platform::ShowTextBox(window.m_handle, text);
}

void TfrmVornOpenGL::PrinterSetup1Click()
{
    platform::ShowPrinterSetupDialog(m_handle);
}

} // namespace vorn
