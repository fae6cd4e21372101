// The viewer window TfrmVornOpenGL on Win32: a top-level window with its own
// device context, pixel format, palette and WGL context, which stays current
// on the GUI thread for the viewer's whole life.
//
// It is the Win32 surface of the shared form (viewer/viewer_form.h), which
// holds the state and the rules. Implements: creation (window class, title,
// 648 x 507 outer, centred, cross cursor, white where nothing draws), the
// pixel format and logical palette, the palette messages, the messages of
// painting, resizing, closing and destruction, and the window's opening
// (the entry points of viewer/viewer.h are shared, in
// ../viewer_entry_points.cpp). The menu and the commands are members
// declared here and defined in the other files of this folder, beside the
// surface's functions (viewer/viewer_surface.h) that concern them:
//   viewer_commands.cpp - CreatePopupMenu, FormCommand and the menu handlers
//                         of this front end (the others are the shared
//                         form's), ShowPopupMenu, SetLightsChecked, ShowText;
//   image_output.cpp    - the image commands' surface.
// Limits: one viewer is the current one (ViewerForm); older ones stay usable
// by the user and make their own context current only while they paint.
// System DLLs: user32, gdi32, opengl32.
#pragma once

#include "platform/win32/application.h"
#include "platform/win32/gdi_owner.h"
#include "viewer/picture_output.h"
#include "viewer/viewer.h"
#include "viewer/viewer_form.h"
#include "viewer/viewer_menu.h"
#include "viewer/viewer_window_design.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vorn {

class TfrmVornOpenGL final : public ViewerFormCore {
  public:
    static constexpr int DesignWidth = ViewerFormDesign.outerWidth;
    static constexpr int DesignHeight = ViewerFormDesign.outerHeight;

    // Creates the window (hidden) and runs FormCreate. Throws Failure when
    // the window cannot be made; no pixel format or context is not a failure.
    TfrmVornOpenGL();
    // Only through the window's destruction (WM_NCDESTROY), or on a failed
    // OpenViewer before the form was handed out.
    ~TfrmVornOpenGL();
    TfrmVornOpenGL(const TfrmVornOpenGL &) = delete;
    TfrmVornOpenGL &operator=(const TfrmVornOpenGL &) = delete;

    void ShowCentred();

    HWND Handle() const { return m_handle; }
    HDC deviceContext() const { return DeviceContext; }
    HGLRC renderContext() const { return RenderContext; }
    HPALETTE palette() const { return Palette.get(); }
    // The pixel format chosen, as DescribePixelFormat reports it (zeroed when
    // none could be set).
    const PIXELFORMATDESCRIPTOR &pixelFormat() const { return m_format; }
    // True when the descriptor with PFD_DRAW_TO_BITMAP gave a single-buffered
    // format and the request was repeated without that flag.
    bool askedWithoutBitmapFlag() const { return m_askedWithoutBitmapFlag; }

    // The popup menu (viewer_commands.cpp builds it from the menu's rows in
    // CreatePopupMenu, and it is destroyed with the form); the items' ids
    // are the rows' (viewer/viewer_menu.h). The check mark of Lights1 is the
    // one store of the lighting set-up, checked in every new viewer.
    HMENU PopupMenu1 = nullptr;

    // FormCommand gets the id of a WM_COMMAND (a menu choice) and returns
    // false for ids it does not know; it runs inside a HandlerScope, so a
    // close that arrives meanwhile waits, and runs its own event-handler
    // wrapper for the error box (viewer_commands.cpp). The menu command of
    // this front end (viewer_commands.cpp); the others are the shared
    // form's.
    bool FormCommand(UINT id);
    void PrinterSetup1Click() override;

  private:
    // The form's surface, written in viewer_window.cpp and viewer_commands.cpp.
    friend struct ViewerSurface;

    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Steps of HandleMessage: a button press (WM_?BUTTONDOWN), and a
    // WM_COMMAND, false when it is none of the menu's.
    void MouseButtonDown(UINT message, LPARAM lParam);
    bool MenuCommand(WPARAM wParam);

    // Builds PopupMenu1 and its items (viewer_commands.cpp).
    void CreatePopupMenu();
    void FormCreate();
    void SetupPixelFormat();
    void FormPaint();
    void FormDestroy();
    LRESULT QueryNewPalette();
    void PaletteChanged(HWND changer);
    void ReleaseWindow();

    // The first library window fixes the GUI thread and pins the DLL.
    platform::LibraryWindowToken m_windowToken;
    HWND m_handle = nullptr;
    HDC DeviceContext = nullptr;
    HGLRC RenderContext = nullptr;
    platform::GdiObject<HPALETTE> Palette;
    PIXELFORMATDESCRIPTOR m_format{};
    bool m_askedWithoutBitmapFlag = false;
    bool m_deleteOnDestroy = false;
};

} // namespace vorn
