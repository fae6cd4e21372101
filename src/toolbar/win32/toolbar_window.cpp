// The Win32 window of the report utilities toolbar: its class, buttons,
// font, sizes, showing and destruction, and the messages that reach the
// shared toolbar form.
// System DLLs: user32 (windows, buttons, the modal loop), gdi32 (the font).
#include "toolbar/win32/toolbar_window.h"

#include "platform/failure.h"
#include "platform/win32/error_box.h"
#include "platform/win32/modal_loop.h"
#include "platform/win32/system_failure.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/window_class.h"
#include "platform/win32/window_procedure.h"
#include "toolbar/toolbar_window_design.h"
#include "vornviewer.h"

namespace vorn {
namespace {

// Posted by a user's close: the toolbar is destroyed through the message
// loop once the close has been handled, never inside it.
constexpr UINT WM_RELEASE = WM_APP + 1;

void RegisterToolbarClass(WNDPROC procedure)
{
    WNDCLASSEXW wc{};
    wc.lpfnWndProc = procedure;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    // The standard button face.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    wc.lpszClassName = TfrmAttrToolbar3::ClassName().c_str();
    platform::RegisterWindowClassOnce(wc);
}

bool IsButtonOf(const TfrmAttrToolbar3 &form, HWND window)
{
    for (HWND button : form.BitBtn)
        if (button == window)
            return true;
    return false;
}

} // namespace

const std::wstring &TfrmAttrToolbar3::ClassName()
{
    static const std::wstring name = platform::Utf8ToWide(ToolbarFormDesign.className);
    return name;
}

TfrmAttrToolbar3::TfrmAttrToolbar3() : ToolbarFormCore(*this)
{
    RegisterToolbarClass(&TfrmAttrToolbar3::WindowProc);
    // The buttons are made inside, on WM_CREATE; the window system's own
    // first WM_SIZE then runs the first layout.
    m_handle = CreateWindowExW(ExStyle, ClassName().c_str(), L"", Style, 0, 0,
                               ToolbarFormDesign.designedWidth, ToolbarFormDesign.designedHeight,
                               nullptr, nullptr, platform::LibraryModule(), this);
    if (m_handle == nullptr)
        throw platform::Win32Failure("CreateWindowExW", GetLastError());
    // Whether or not the window system sent one during creation, the layout
    // has run once it is made; a run on a settled window changes nothing.
    RunLayout();
    m_deleteOnDestroy = true;
}

TfrmAttrToolbar3::~TfrmAttrToolbar3()
{
    if (m_handle != nullptr) {
        // A failure before the form was handed out: the window goes
        // without deleting the form a second time.
        SetWindowLongPtrW(m_handle, GWLP_USERDATA, 0);
        DestroyWindow(m_handle);
    }
}

// Runs while the window is being created, before it is shown: the form's
// font, and the buttons in component order, so the tab order follows it.
void TfrmAttrToolbar3::CreateButtons()
{
    const ToolbarFontDesign &font = ToolbarFormDesign.font;
    // A character height (not a cell height); without the font the
    // window goes on with the system's.
    m_font.reset(CreateFontW(-font.pixelHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                             DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                             platform::Utf8ToWide(font.family).c_str()));
    if (m_font)
        SendMessageW(m_handle, WM_SETFONT, reinterpret_cast<WPARAM>(m_font.get()), FALSE);
    for (std::size_t i = 0; i < BitBtn.size(); ++i) {
        const ToolbarButton &designed = ToolbarButtons()[i];
        HWND button =
            CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                            designed.designedLeft, 0, ToolbarButtonSize, ToolbarButtonSize,
                            m_handle, reinterpret_cast<HMENU>(static_cast<INT_PTR>(designed.tag)),
                            platform::LibraryModule(), nullptr);
        if (button == nullptr)
            platform::ThrowLastWin32Error("CreateWindowExW");
        if (m_font)
            SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(m_font.get()), FALSE);
        BitBtn[i] = button;
    }
}

void ToolbarSurface::SetCaption(TfrmAttrToolbar3 &window, const char *caption)
{
    SetWindowTextW(window.m_handle, platform::Utf8ToWide(caption).c_str());
}

// A button's tag is its control id. No tooltips and no pictures here.
void ToolbarSurface::SetButtonFace(TfrmAttrToolbar3 &window, std::size_t index, int16_t tag,
                                   const char *, const char *)
{
    SetWindowLongPtrW(window.BitBtn[index], GWLP_ID, tag);
}

ToolbarSize ToolbarSurface::OuterSize(const TfrmAttrToolbar3 &window)
{
    RECT outer{};
    GetWindowRect(window.m_handle, &outer);
    return {outer.right - outer.left, outer.bottom - outer.top};
}

void TfrmAttrToolbar3::SetOuterSize(int width, int height)
{
    SetWindowPos(m_handle, nullptr, 0, 0, width, height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

void ToolbarSurface::SetOuterWidth(TfrmAttrToolbar3 &window, int width)
{
    window.SetOuterSize(width, OuterSize(window).height);
}

void ToolbarSurface::SetOuterHeight(TfrmAttrToolbar3 &window, int height)
{
    window.SetOuterSize(OuterSize(window).width, height);
}

void ToolbarSurface::MoveButton(TfrmAttrToolbar3 &window, std::size_t index, int left, int top)
{
    SetWindowPos(window.BitBtn[index], nullptr, left, top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The window system does not say which dimensions it kept.
void TfrmAttrToolbar3::RunLayout()
{
    RunHandler([&] { FormResize(KeptSinceLastRun()); });
}

// The window system's minimum width (SM_CXMINTRACK) holds as it is.
void TfrmAttrToolbar3::FormSizing(WPARAM edge, RECT &frame) const
{
    const bool left = edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT;
    const bool top = edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT;
    const ToolbarFrame snapped =
        SnapDraggedFrame({frame.left, frame.top, frame.right, frame.bottom}, left, top,
                         GetSystemMetrics(SM_CXMINTRACK));
    frame = {snapped.left, snapped.top, snapped.right, snapped.bottom};
}

void ToolbarSurface::Hide(TfrmAttrToolbar3 &window)
{
    ShowWindow(window.m_handle, SW_HIDE);
}

void ToolbarSurface::ReleaseThroughLoop(TfrmAttrToolbar3 &window)
{
    ShowWindow(window.m_handle, SW_HIDE);
    if (!window.m_releasePosted)
        window.m_releasePosted = PostMessageW(window.m_handle, WM_RELEASE, 0, 0) != FALSE;
}

void ToolbarSurface::DestroyNow(TfrmAttrToolbar3 &window)
{
    DestroyWindow(window.m_handle);
}

// A window may be destroyed inside its own messages.
void ToolbarSurface::DestroyAfterEvent(TfrmAttrToolbar3 &window)
{
    DestroyNow(window);
}

// The dialog manager's Enter (IsDialogMessageW in the modal loop) clicks the
// button with the focus, as a focused button takes Enter; with the focus
// elsewhere it clicks nothing, rather than the button whose id is IDOK.
LRESULT TfrmAttrToolbar3::DefaultButtonId() const
{
    HWND focus = GetFocus();
    const WORD id = IsButtonOf(*this, focus) ? static_cast<WORD>(GetDlgCtrlID(focus)) : 0;
    return MAKELRESULT(id, DC_HASDEFID);
}

LRESULT CALLBACK TfrmAttrToolbar3::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return platform::RunBoundFormProcedure<TfrmAttrToolbar3, &TfrmAttrToolbar3::m_handle,
                                           &TfrmAttrToolbar3::HandleMessage>(hwnd, message, wParam,
                                                                             lParam);
}

// The buttons and the form's create handler; false when either failed.
bool TfrmAttrToolbar3::CreateParts()
{
    bool created = false;
    RunHandler([&] {
        CreateButtons();
        FormCreate();
        created = true;
    });
    return created;
}

void TfrmAttrToolbar3::ButtonCommand(WPARAM wParam, HWND sender)
{
    // The dialog manager's Esc sends IDCANCEL, which is also BitBtn2's id: a
    // key, not that button's click.
    const bool escape = LOWORD(wParam) == IDCANCEL && (GetKeyState(VK_ESCAPE) & 0x8000) != 0;
    if (HIWORD(wParam) == BN_CLICKED && IsButtonOf(*this, sender) && !escape)
        RunHandler([&] { BitBtn1Click(static_cast<int16_t>(GetDlgCtrlID(sender))); });
}

// The window's last message: it forgets its handle, and once it was made
// whole the object goes with its window.
LRESULT TfrmAttrToolbar3::FinalDestroy(WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = DefWindowProcW(m_handle, WM_NCDESTROY, wParam, lParam);
    SetWindowLongPtrW(m_handle, GWLP_USERDATA, 0);
    m_handle = nullptr;
    if (m_deleteOnDestroy)
        delete this;
    return result;
}

LRESULT TfrmAttrToolbar3::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        // A window without its buttons is not made at all.
        return CreateParts() ? 0 : -1;
    case WM_SIZE:
        if (wParam != SIZE_MINIMIZED && BitBtn.back() != nullptr)
            RunLayout();
        return 0;
    case WM_SIZING:
        RunHandler([&] { FormSizing(wParam, *reinterpret_cast<RECT *>(lParam)); });
        return TRUE;
    case WM_COMMAND:
        ButtonCommand(wParam, reinterpret_cast<HWND>(lParam));
        return 0;
    case DM_GETDEFID:
        return DefaultButtonId();
    case WM_CLOSE:
        // The close handler, then a modeless toolbar hides and posts
        // WM_RELEASE to itself.
        Close();
        return 0;
    case WM_RELEASE:
        DestroyAfterClose();
        return 0;
    case WM_NCDESTROY:
        return FinalDestroy(wParam, lParam);
    default:
        return DefWindowProcW(m_handle, message, wParam, lParam);
    }
}

ToolbarRect ToolbarSurface::PrimaryScreen()
{
    return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

void ToolbarSurface::ShowAt(TfrmAttrToolbar3 &window, int left, int top)
{
    SetWindowPos(window.m_handle, nullptr, left, top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(window.m_handle, SW_SHOWNORMAL);
    if (!IsWindowVisible(window.m_handle))
        throw Failure(VORN_PLATFORM_ERROR, "the toolbar window cannot be shown");
}

void ToolbarSurface::ShowModalAt(TfrmAttrToolbar3 &window, int left, int top)
{
    SetWindowPos(window.m_handle, nullptr, left, top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The focus starts on the first button, as a form's does.
    platform::RunModal(window.m_handle, window.BitBtn.front(),
                       [&window] { return window.Closed(); });
}

void ToolbarSurface::CloseDecided(TfrmAttrToolbar3 &window)
{
    window.m_windowToken.MarkClosed();
}

ToolbarFormCore &ToolbarSurface::NewWindow()
{
    return *new TfrmAttrToolbar3();
}

} // namespace vorn
