// The report utilities toolbar TfrmAttrToolbar3 on Win32: the window of the
// shared toolbar form, ten blank push buttons in a sizeable tool window.
//
// Implements: the toolbar surface (window class, styles, the buttons of the
// shared button table with their tags as control ids, the form's font,
// sizes, the modeless and the modal show, destruction), the snapping of a
// drag's frame on WM_SIZING and the dialog manager's keys. Limits: the
// window system's minimum width of a sizeable tool window (SM_CXMINTRACK,
// 116 pixels under Wine) is left as it is, so the settled widths below it
// (41, 74, 107) are not reached; there the layout works with the width the
// window keeps (three buttons to a row at 116). No tooltips: every hint
// is empty.
// System DLLs: user32, gdi32.
#pragma once

#include "platform/win32/application.h"
#include "platform/win32/gdi_owner.h"
#include "toolbar/toolbar_buttons.h"
#include "toolbar/toolbar_form.h"
#include "toolbar/toolbar_surface.h"

#include <windows.h>

#include <array>
#include <string>

namespace vorn {

class TfrmAttrToolbar3 final : public ToolbarFormCore {
  public:
    // A sizeable frame with a thin caption (the tool-window extended style),
    // the system menu with its close box and a minimize box; no maximize
    // box, no scroll bars.
    static constexpr DWORD Style =
        WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    static constexpr DWORD ExStyle = WS_EX_TOOLWINDOW;

    // The window class, from the toolbar's window table.
    static const std::wstring &ClassName();

    // Creates the window (hidden, no owner) with its buttons and runs the
    // first layout. Throws Failure when the window cannot be made.
    TfrmAttrToolbar3();
    // Only through the window's destruction (WM_NCDESTROY), or on a failure
    // before the form was handed out.
    ~TfrmAttrToolbar3();
    TfrmAttrToolbar3(const TfrmAttrToolbar3 &) = delete;
    TfrmAttrToolbar3 &operator=(const TfrmAttrToolbar3 &) = delete;

    HWND Handle() const { return m_handle; }

    // The bit buttons, in component order; each one's control id is its tag.
    std::array<HWND, ToolbarButtonCount> BitBtn{};

  private:
    friend struct ToolbarSurface;

    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // The steps of HandleMessage for WM_CREATE, WM_COMMAND and WM_NCDESTROY.
    bool CreateParts();
    void ButtonCommand(WPARAM wParam, HWND sender);
    LRESULT FinalDestroy(WPARAM wParam, LPARAM lParam);

    void CreateButtons();
    void FormSizing(WPARAM edge, RECT &frame) const;
    void RunLayout();
    LRESULT DefaultButtonId() const;
    void SetOuterSize(int width, int height);

    platform::LibraryWindowToken m_windowToken;
    HWND m_handle = nullptr;
    platform::GdiObject<HFONT> m_font;
    bool m_releasePosted = false;
    bool m_deleteOnDestroy = false;
};

} // namespace vorn
