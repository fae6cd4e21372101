// Creation, painting, resizing, palette handling and destruction of the
// Win32 viewer window, and its opening.
// System DLLs: user32 (windows, painting), gdi32 (pixel format, palette,
// SwapBuffers), opengl32 (WGL and GL).
#include "viewer/win32/viewer_window.h"

#include "platform/failure.h"
#include "platform/message_loop.h"
#include "platform/win32/application.h"
#include "platform/win32/system_failure.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/window_class.h"
#include "platform/win32/window_procedure.h"
#include "scene/scene_settings.h"
#include "viewer/palette.h"

#include <GL/gl.h>

#include <windowsx.h>

#include <memory>

namespace vorn {
namespace {

// The descriptor the viewer asks for: double-buffered RGBA, 24 colour and 32
// depth bits, drawable to a window and to a bitmap.
PIXELFORMATDESCRIPTOR RequestedFormat(DWORD flags)
{
    PIXELFORMATDESCRIPTOR pfd{};
    pfd.nSize = sizeof(PIXELFORMATDESCRIPTOR);
    pfd.nVersion = 1;
    pfd.dwFlags = flags;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 24;
    pfd.cDepthBits = 32;
    pfd.iLayerType = PFD_MAIN_PLANE;
    return pfd;
}

constexpr DWORD RequestedFlags =
    PFD_DRAW_TO_WINDOW | PFD_DRAW_TO_BITMAP | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;

bool DoubleBuffered(HDC dc, int format)
{
    PIXELFORMATDESCRIPTOR described{};
    return format != 0 && DescribePixelFormat(dc, format, sizeof(described), &described) != 0 &&
           (described.dwFlags & PFD_DOUBLEBUFFER) != 0;
}

const std::wstring &ClassName()
{
    static const std::wstring name = platform::Utf8ToWide(ViewerFormDesign.className);
    return name;
}

// The class is registered once per process; the DLL stays loaded once it has
// made a window, so the class never outlives its window procedure.
void RegisterViewerClass(WNDPROC procedure)
{
    WNDCLASSEXW wc{};
    // Own DC: the device context taken at creation stays valid, with its
    // pixel format and palette, for the window's whole life.
    wc.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = procedure;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_CROSS));
    // The form's white, where no frame draws (a viewer without a context).
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = ClassName().c_str();
    platform::RegisterWindowClassOnce(wc);
}

} // namespace

TfrmVornOpenGL::TfrmVornOpenGL() : ViewerFormCore(*this)
{
    RegisterViewerClass(&TfrmVornOpenGL::WindowProc);
    const int x = (GetSystemMetrics(SM_CXSCREEN) - DesignWidth) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - DesignHeight) / 2;
    // WM_NCCREATE stores the handle; a failure after it also clears it.
    platform::CheckWin32(CreateWindowExW(0, ClassName().c_str(),
                                         platform::Utf8ToWide(ViewerFormDesign.caption).c_str(),
                                         WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, x,
                                         y, DesignWidth, DesignHeight, nullptr, nullptr,
                                         platform::LibraryModule(), this),
                         "CreateWindowExW");
    try {
        FormCreate();
    } catch (...) {
        ReleaseWindow();
        throw;
    }
    m_deleteOnDestroy = true;
}

void TfrmVornOpenGL::FormCreate()
{
    DeviceContext = GetDC(m_handle);
    SetupPixelFormat();
    if (DeviceContext != nullptr)
        RenderContext = wglCreateContext(DeviceContext);
    if (RenderContext != nullptr && !wglMakeCurrent(DeviceContext, RenderContext)) {
        wglDeleteContext(RenderContext);
        RenderContext = nullptr;
    }
    InitSceneDefaults(RenderContext != nullptr);
    CreatePopupMenu();
    // The first projection, from the size the window was made with.
    FormResize();
}

void TfrmVornOpenGL::SetupPixelFormat()
{
    if (DeviceContext == nullptr)
        return;
    PIXELFORMATDESCRIPTOR pfd = RequestedFormat(RequestedFlags);
    int format = ChoosePixelFormat(DeviceContext, &pfd);
    if (!DoubleBuffered(DeviceContext, format)) {
        // Wine answers the bitmap flag with a generic single-buffered
        // format; without it the same request is double-buffered.
        const PIXELFORMATDESCRIPTOR windowOnly =
            RequestedFormat(RequestedFlags & ~PFD_DRAW_TO_BITMAP);
        const int second = ChoosePixelFormat(DeviceContext, &windowOnly);
        if (DoubleBuffered(DeviceContext, second)) {
            pfd = windowOnly;
            format = second;
            m_askedWithoutBitmapFlag = true;
        }
    }
    if (format == 0 || !SetPixelFormat(DeviceContext, format, &pfd))
        return;
    DescribePixelFormat(DeviceContext, format, sizeof(m_format), &m_format);

    if ((m_format.dwFlags & PFD_NEED_PALETTE) == 0)
        return;
    const std::vector<PaletteEntry> entries = BuildLogicalPalette(
        {m_format.cColorBits, m_format.cRedBits, m_format.cRedShift, m_format.cGreenBits,
         m_format.cGreenShift, m_format.cBlueBits, m_format.cBlueShift});
    if (entries.empty())
        return;
    const std::size_t bytes = sizeof(LOGPALETTE) + entries.size() * sizeof(PALETTEENTRY);
    std::unique_ptr<unsigned char[]> storage(new unsigned char[bytes]());
    auto *logical = reinterpret_cast<LOGPALETTE *>(storage.get());
    logical->palVersion = 0x300;
    logical->palNumEntries = static_cast<WORD>(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        logical->palPalEntry[i] = {entries[i].peRed, entries[i].peGreen, entries[i].peBlue,
                                   entries[i].peFlags};
    Palette.reset(CreatePalette(logical));
    if (Palette != nullptr) {
        SelectPalette(DeviceContext, Palette.get(), FALSE);
        RealizePalette(DeviceContext);
    }
}

TfrmVornOpenGL::~TfrmVornOpenGL()
{
    ReleaseWindow();
}

void TfrmVornOpenGL::ReleaseWindow()
{
    if (m_handle == nullptr)
        return;
    // Not through the window's own destruction: detached first, so its
    // WM_NCDESTROY does not delete the form a second time.
    const HWND handle = m_handle;
    SetWindowLongPtrW(handle, GWLP_USERDATA, 0);
    FormDestroy();
    m_handle = nullptr;
    DestroyWindow(handle);
}

void TfrmVornOpenGL::FormDestroy()
{
    // Also when something else destroyed the window: before its context.
    EndOpenRecording();
    if (RenderContext != nullptr) {
        // No context current, then the context and with it every display
        // list, so all recorded objects are gone with the viewer.
        if (wglGetCurrentContext() == RenderContext)
            wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(RenderContext);
        RenderContext = nullptr;
    }
    if (DeviceContext != nullptr) {
        ReleaseDC(m_handle, DeviceContext);
        DeviceContext = nullptr;
    }
    // After the device context it was selected into.
    Palette.reset();
    if (PopupMenu1 != nullptr) {
        DestroyMenu(PopupMenu1);
        PopupMenu1 = nullptr;
    }
    DetachFromSettings();
    // Another viewer still open keeps the exports working on its context.
    MakeViewerContextCurrent();
}

void TfrmVornOpenGL::ShowCentred()
{
    ShowWindow(m_handle, SW_SHOWNORMAL);
}

bool ViewerSurface::MakeContextCurrent(TfrmVornOpenGL &window)
{
    if (window.RenderContext == nullptr)
        return false;
    if (wglGetCurrentContext() == window.RenderContext)
        return true;
    return wglMakeCurrent(window.DeviceContext, window.RenderContext) != FALSE;
}

SavedContext ViewerSurface::SaveContext(const TfrmVornOpenGL &)
{
    SavedContext saved;
    saved.context = wglGetCurrentContext();
    saved.drawable = wglGetCurrentDC();
    return saved;
}

void ViewerSurface::RestoreContext(TfrmVornOpenGL &, const SavedContext &saved)
{
    // An older viewer painting inside the frame of another leaves that frame
    // its own context.
    const auto context = static_cast<HGLRC>(saved.context);
    if (wglGetCurrentContext() == context)
        return;
    // The previous one may have died meanwhile with its viewer.
    if (context == nullptr || !wglMakeCurrent(static_cast<HDC>(saved.drawable), context))
        MakeViewerContextCurrent();
}

SurfaceSize ViewerSurface::OuterSize(const TfrmVornOpenGL &window)
{
    RECT outer{};
    GetWindowRect(window.m_handle, &outer);
    return {outer.right - outer.left, outer.bottom - outer.top};
}

// Win32 gives every size in the pixels the context draws into, whatever
// the process's DPI awareness.
SurfaceSize ViewerSurface::ViewportSize(const TfrmVornOpenGL &window)
{
    return OuterSize(window);
}

SurfaceSize ViewerSurface::ClientSize(const TfrmVornOpenGL &window)
{
    RECT client{};
    GetClientRect(window.m_handle, &client);
    return {client.right, client.bottom};
}

void ViewerSurface::ShowFrame(TfrmVornOpenGL &window)
{
    SwapBuffers(window.DeviceContext);
}

void ViewerSurface::PostPaint(TfrmVornOpenGL &window)
{
    if (window.m_handle != nullptr)
        InvalidateRect(window.m_handle, nullptr, FALSE);
}

LRESULT CALLBACK TfrmVornOpenGL::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return platform::RunBoundFormProcedure<TfrmVornOpenGL, &TfrmVornOpenGL::m_handle,
                                           &TfrmVornOpenGL::HandleMessage>(hwnd, message, wParam,
                                                                           lParam);
}

void TfrmVornOpenGL::MouseButtonDown(UINT message, LPARAM lParam)
{
    const FormButton button = message == WM_LBUTTONDOWN   ? FormButton::Left
                              : message == WM_RBUTTONDOWN ? FormButton::Right
                                                          : FormButton::Middle;
    MousePressed(button, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
}

// A menu's WM_COMMAND runs its item's handler; false for any other command.
bool TfrmVornOpenGL::MenuCommand(WPARAM wParam)
{
    if (HIWORD(wParam) != 0)
        return false;
    HandlerScope scope(*this);
    return FormCommand(LOWORD(wParam));
}

LRESULT TfrmVornOpenGL::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A handler's end may destroy the form: what follows it uses only this.
    const HWND handle = m_handle;
    switch (message) {
    case WM_PAINT: {
        HandlerScope scope(*this);
        FormPaint();
        return 0;
    }
    case WM_ERASEBKGND:
        // A frame covers the whole client area; erasing would flash white.
        if (RenderContext != nullptr)
            return 1;
        break;
    case WM_SIZE:
        if (wParam != SIZE_MINIMIZED) {
            HandlerScope scope(*this);
            SizeChanged();
            FormResize();
        }
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        MouseButtonDown(message, lParam);
        return 0;
    case WM_LBUTTONUP:
        ButtonReleased(FormButton::Left);
        return 0;
    case WM_MOUSEMOVE:
        MouseMoved();
        return 0;
    case WM_COMMAND:
        if (MenuCommand(wParam))
            return 0;
        break;
    case WM_QUERYNEWPALETTE:
        return QueryNewPalette();
    case WM_PALETTECHANGED:
        PaletteChanged(reinterpret_cast<HWND>(wParam));
        return 0;
    case WM_CLOSE:
        // Every close ends in the destruction of the form, once, after the
        // close: at once, or when the running handler of ours returns.
        if (CloseNowOrHoldBack(true))
            ViewerSurface::DestroyNow(*this);
        return 0;
    case WM_DESTROY:
        FormDestroy();
        return 0;
    case WM_NCDESTROY:
        SetWindowLongPtrW(handle, GWLP_USERDATA, 0);
        m_handle = nullptr;
        // A form still being made is freed by its maker.
        if (m_deleteOnDestroy)
            delete this;
        return 0;
    default:
        break;
    }
    return DefWindowProcW(handle, message, wParam, lParam);
}

void TfrmVornOpenGL::FormPaint()
{
    // The update region is validated even when no frame is drawn, so a
    // held-back paint does not come straight back.
    PAINTSTRUCT ps;
    BeginPaint(m_handle, &ps);
    // Only the non-client area may need painting (after a resize Wine asks
    // for it with an empty client region): BeginPaint has it drawn, and the
    // client keeps the frame it shows. The client's part is the rectangle
    // BeginPaint returns, so the frame asks the server nothing more for it.
    PaintFrame(IsRectEmpty(&ps.rcPaint) == FALSE, [&] { EndPaint(m_handle, &ps); });
}

void ViewerSurface::ProcessPendingMessages(TfrmVornOpenGL &)
{
    // A WM_QUIT taken off here has been posted again for the host's loop;
    // the frame is drawn all the same.
    platform::DispatchPendingMessages();
}

bool ViewerSurface::LightsChecked(const TfrmVornOpenGL &window)
{
    return window.PopupMenu1 != nullptr &&
           (GetMenuState(window.PopupMenu1, static_cast<UINT>(MenuId::Lights1), MF_BYCOMMAND) &
            MF_CHECKED) != 0;
}

LRESULT TfrmVornOpenGL::QueryNewPalette()
{
    if (Palette == nullptr)
        return 0;
    const UINT realized = RealizePalette(DeviceContext);
    if (realized != GDI_ERROR)
        InvalidateRect(m_handle, nullptr, FALSE);
    return static_cast<LRESULT>(realized);
}

void TfrmVornOpenGL::PaletteChanged(HWND changer)
{
    // A change the viewer made itself realises nothing, or the two
    // messages would answer each other.
    if (Palette == nullptr || changer == m_handle)
        return;
    if (RealizePalette(DeviceContext) != GDI_ERROR)
        UpdateColors(DeviceContext);
}

void ViewerSurface::CloseDecided(TfrmVornOpenGL &window)
{
    window.m_windowToken.MarkClosed();
}

void ViewerSurface::DestroyNow(TfrmVornOpenGL &window)
{
    window.BeginDestruction();
    // WM_DESTROY runs FormDestroy, WM_NCDESTROY deletes the form.
    DestroyWindow(window.m_handle);
}

void ViewerSurface::DestroyHeldBack(TfrmVornOpenGL &window)
{
    DestroyNow(window);
}

void ViewerSurface::OpenWindow()
{
    // Shown, the window owns the form: a close that the show delivers (Wine
    // handles messages sent from other threads while it maps the window)
    // destroys it, and the form is handed out only if it is still open.
    TfrmVornOpenGL *form = std::make_unique<TfrmVornOpenGL>().release();
    TfrmVornOpenGL::HandlerScope scope(*form);
    form->ShowCentred();
    if (!form->closing())
        SceneSettings.ViewerForm = form;
}

} // namespace vorn
