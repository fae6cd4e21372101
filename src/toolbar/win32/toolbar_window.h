// The report utilities toolbar TfrmAttrToolbar3 on Win32: a sizeable tool
// window of ten blank push buttons that reflow into rows as it is resized
// and snap it to whole buttons.
//
// Implements: creation (window class, caption, styles, the buttons of the
// shared button table with their tags as control ids, the form's font),
// the layout on WM_SIZE, the snapping of a drag's frame on WM_SIZING, the
// shared click handler, closing and destruction, the modeless and the
// modal show, and the entry points of toolbar/toolbar.h. Limits: the
// window system's minimum width of a sizeable tool window (SM_CXMINTRACK,
// 116 pixels under Wine) is left as it is, so the settled widths below it
// (41, 74, 107) are not reached; there the layout works with the width the
// window keeps (three buttons to a row at 116). No tooltips: every hint
// is empty.
// System DLLs: user32, gdi32.
#pragma once

#include "platform/win32/application.h"
#include "toolbar/toolbar.h"
#include "toolbar/toolbar_buttons.h"
#include "toolbar/toolbar_layout.h"

#include <windows.h>

#include <array>

namespace vorn {

class TfrmAttrToolbar3 {
  public:
    static constexpr int DesignWidth = 328;
    static constexpr int DesignHeight = 60;
    static constexpr const wchar_t *ClassName = L"TfrmAttrToolbar3";
    static constexpr const wchar_t *Caption = L"Nalvo Report Utilites";
    // A sizeable frame with a thin caption (the tool-window extended style),
    // the system menu with its close box and a minimize box; no maximize
    // box, no scroll bars.
    static constexpr DWORD Style =
        WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    static constexpr DWORD ExStyle = WS_EX_TOOLWINDOW;

    // Creates the window (hidden, no owner) with its buttons and runs the
    // first layout. Throws Failure when the window cannot be made.
    TfrmAttrToolbar3();
    // Only through the window's destruction (WM_NCDESTROY), or on a failure
    // before the form was handed out.
    ~TfrmAttrToolbar3();
    TfrmAttrToolbar3(const TfrmAttrToolbar3 &) = delete;
    TfrmAttrToolbar3 &operator=(const TfrmAttrToolbar3 &) = delete;

    // Shows it centred on the primary screen; returns at once.
    void ShowModeless();
    // Shows it at the screen's top-left corner, modal to the thread's other
    // windows, and returns once it has been closed (or WM_QUIT has come,
    // which is posted again); the caller destroys it.
    void ShowModal();
    // Closes it and destroys it at once; from inside one of its own
    // handlers, once that handler has returned. The form is gone after.
    void CloseAndDestroy();

    // The layout, run on every size change: snaps the outer width to whole
    // buttons, reflows the rows and fits the outer height. Its own size
    // changes run it again, nested, before it goes on.
    void FormResize();

    HWND Handle() const { return m_handle; }

    // The bit buttons, in component order; each one's control id is its tag.
    std::array<HWND, ToolbarButtonCount> BitBtn{};

  private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // Runs a handler of this window through the error box; a destruction
    // asked for meanwhile is carried out once the outermost one returns.
    class HandlerScope {
      public:
        explicit HandlerScope(TfrmAttrToolbar3 &form);
        ~HandlerScope();
        HandlerScope(const HandlerScope &) = delete;
        HandlerScope &operator=(const HandlerScope &) = delete;

      private:
        TfrmAttrToolbar3 &m_form;
    };

    void FormCreate();
    void FormSizing(WPARAM edge, RECT &frame) const;
    void FormClose();
    void BitBtn1Click(HWND sender);
    LRESULT DefaultButtonId() const;
    SIZE OuterSize() const;
    void SetOuterSize(int width, int height);
    void DestroyNow();

    platform::LibraryWindowToken m_windowToken;
    HWND m_handle = nullptr;
    HFONT m_font = nullptr;
    SizeRequest m_widthRequest;
    SizeRequest m_heightRequest;
    SIZE m_laidOut{-1, -1}; // the outer size the last layout run started from
    bool m_modal = false;
    bool m_closed = false;
    bool m_releasePosted = false;
    bool m_destroyPending = false;
    bool m_deleteOnDestroy = false;
    int m_handlerDepth = 0;
};

// The modeless toolbar VornToolbarOne opened last; null when there is none
// or it has been closed. Cleared when that toolbar closes or is destroyed.
extern TfrmAttrToolbar3 *ToolbarOneForm;

} // namespace vorn
