// The viewer window TfrmVornOpenGL on Win32: a top-level window with its own
// device context, pixel format, palette and WGL context, which stays current
// on the GUI thread for the viewer's whole life.
//
// Implements: creation (window class, title, 648 x 507 outer, centred, cross
// cursor, white where nothing draws), the pixel format and logical palette,
// the palette messages, painting, resizing, closing and destruction, and
// OpenViewer of viewer/viewer.h (its other entry points are shared, in
// ../viewer_entry_points.cpp). The menu and the commands are members
// declared here and defined in the other files of this folder:
//   viewer_commands.cpp - CreatePopupMenu, FormMouseDown, FormCommand and the
//                         menu handlers (Redraw and the Setup editors are
//                         shared, in ../redraw_commands.cpp);
//   image_output.cpp    - Copy1Click, Save1Click, Print1Click, CaptureFrame.
// Limits: one viewer is the current one (ViewerForm); older ones stay usable
// by the user and make their own context current only while they paint.
// System DLLs: user32, gdi32, opengl32.
#pragma once

#include "platform/win32/application.h"
#include "viewer/frame.h"
#include "viewer/picture_output.h"
#include "viewer/viewer.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vorn {

class TfrmVornOpenGL final : public FrameHost {
  public:
    static constexpr int DesignWidth = 648;
    static constexpr int DesignHeight = 507;
    static constexpr const wchar_t *ClassName = L"TfrmVornOpenGL";
    static constexpr const wchar_t *Caption = L"VORN OpenGL Viewer";

    // Menu command identifiers: the WM_COMMAND ids of the popup items. The
    // "Lights" check mark of the item Lights1 in PopupMenu1 is the one store
    // of the lighting set-up; LightsChecked reads it there.
    enum MenuItem : UINT {
        Redraw1 = 1,
        Lights1,
        Save1,
        ImageInfo1,
        Camera,
        Background1,
        Light1,
        PrinterSetup1,
        Print1,
        Copy1,
        About1,
        Help1,
    };

    // Creates the window (hidden) and runs FormCreate. Throws Failure when
    // the window cannot be made; no pixel format or context is not a failure.
    TfrmVornOpenGL();
    // Only through the window's destruction (WM_NCDESTROY), or on a failed
    // OpenViewer before the form was handed out.
    ~TfrmVornOpenGL();
    TfrmVornOpenGL(const TfrmVornOpenGL &) = delete;
    TfrmVornOpenGL &operator=(const TfrmVornOpenGL &) = delete;

    void ShowCentred();
    // Closes as a user close would and destroys the form; from inside one
    // of its own handlers the destruction waits until that handler returns.
    void CloseAndDestroy();
    // Asks for one paint (InvalidateRect, no erase), never draws at once;
    // several before the loop runs give one paint.
    void Invalidate();
    // Makes this viewer's context current; false when it has none.
    bool MakeContextCurrent();
    // The projection from the outer size, then a paint. Deferred to the next
    // paint while a display list is open.
    void FormResize();
    // A display list has been closed: asks again for the paint and the
    // resize that were held back while it was open.
    void ListClosed();

    HWND Handle() const { return m_handle; }
    // True from the close on: the form is destroyed at once or when the
    // outermost handler returns.
    bool closing() const { return m_closing; }
    HDC deviceContext() const { return DeviceContext; }
    HGLRC renderContext() const { return RenderContext; }
    HPALETTE palette() const { return Palette; }
    // The pixel format chosen, as DescribePixelFormat reports it (zeroed when
    // none could be set).
    const PIXELFORMATDESCRIPTOR &pixelFormat() const { return m_format; }
    // True when the descriptor with PFD_DRAW_TO_BITMAP gave a single-buffered
    // format and the request was repeated without that flag.
    bool askedWithoutBitmapFlag() const { return m_askedWithoutBitmapFlag; }

    // The popup menu (viewer_commands.cpp fills it in CreatePopupMenu and it
    // is destroyed with the form). Lights1 starts checked in every viewer.
    HMENU PopupMenu1 = nullptr;

    // The menu commands (viewer_commands.cpp). FormMouseDown gets every
    // button press in client coordinates (WM_LBUTTONDOWN, WM_RBUTTONDOWN,
    // WM_MBUTTONDOWN as VK_LBUTTON, VK_RBUTTON, VK_MBUTTON); FormCommand gets
    // the id of a WM_COMMAND (a menu choice) and returns false for ids it
    // does not know. Both run inside a HandlerScope, so a close that arrives
    // meanwhile waits; they run their own event-handler wrapper for the error
    // box.
    void FormMouseDown(int button, int x, int y);
    void FormMouseMove();
    bool FormCommand(UINT id);
    void Redraw1Click();
    void Lights1Click();
    void ImageInfo1Click();
    void CameraClick();
    void Light1Click();
    void Background1Click();
    void PrinterSetup1Click();
    void About1Click();
    void Help1Click();

    // The image commands (image_output.cpp).
    void Copy1Click();
    void Save1Click();
    void Print1Click();
    // What the next Save proposes: "*.bmp" at first, then the name chosen last.
    std::wstring SaveDialog1FileName = L"*.bmp";

    // Draws and swaps one frame at once, for the image commands' capture,
    // and says what came of it (a frame drawn and swapped, or why none was).
    // Its first step dispatches messages, so a close may arrive: call it
    // inside a HandlerScope that the caller holds for as long as it uses the
    // form (the menu commands run inside one already); the form then stays
    // until the caller is done, but is closed, and nothing more is drawn.
    FrameOutcome PaintNow();

    // Runs a handler of this window; a close that arrives meanwhile is
    // carried out once the outermost handler has returned.
    class HandlerScope {
      public:
        explicit HandlerScope(TfrmVornOpenGL &form);
        ~HandlerScope();
        HandlerScope(const HandlerScope &) = delete;
        HandlerScope &operator=(const HandlerScope &) = delete;

      private:
        TfrmVornOpenGL &m_form;
    };

  protected:
    void ProcessPendingMessages() override;
    bool LightsChecked() const override;

  private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // Builds PopupMenu1 and its items (viewer_commands.cpp).
    void CreatePopupMenu();
    void FormCreate();
    void SetupPixelFormat();
    void InitSceneDefaults();
    void FormPaint();
    void FormClick();
    void FormDestroy();
    LRESULT QueryNewPalette();
    void PaletteChanged(HWND changer);
    bool DrawFrame();
    void ApplyProjection();
    void DestroyNow();
    void ReleaseWindow();

    // The first library window fixes the GUI thread and pins the DLL.
    platform::LibraryWindowToken m_windowToken;
    HWND m_handle = nullptr;
    HDC DeviceContext = nullptr;
    HGLRC RenderContext = nullptr;
    HPALETTE Palette = nullptr;
    PIXELFORMATDESCRIPTOR m_format{};
    bool m_askedWithoutBitmapFlag = false;
    int m_handlerDepth = 0;
    bool m_destroyPending = false;
    bool m_closing = false;
    bool m_leftPressed = false;
    bool m_paintHeld = false;
    bool m_projectionHeld = false;
    bool m_drawingFrame = false;
    bool m_sizeChanged = false;
    bool m_deleteOnDestroy = false;
};

} // namespace vorn
