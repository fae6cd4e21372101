// Creation, layout, showing, closing and destruction of the Win32 report
// utilities toolbar, and the toolbar entry points the exports call.
// System DLLs: user32 (windows, buttons, the modal loop), gdi32 (the font).
#include "toolbar/win32/toolbar_window.h"

#include "platform/failure.h"
#include "platform/win32/error_box.h"
#include "platform/win32/modal_loop.h"
#include "platform/win32/system_failure.h"
#include "platform/win32/window_class.h"
#include "platform/win32/window_procedure.h"
#include "vornviewer.h"

#include <memory>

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
    wc.lpszClassName = TfrmAttrToolbar3::ClassName;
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

TfrmAttrToolbar3 *ToolbarOneForm = nullptr;

TfrmAttrToolbar3::HandlerScope::HandlerScope(TfrmAttrToolbar3 &form) : m_form(form)
{
    ++m_form.m_handlerDepth;
}

TfrmAttrToolbar3::HandlerScope::~HandlerScope()
{
    // The form may go here; the caller touches it no more.
    if (--m_form.m_handlerDepth == 0 && m_form.m_destroyPending)
        m_form.DestroyNow();
}

TfrmAttrToolbar3::TfrmAttrToolbar3()
{
    RegisterToolbarClass(&TfrmAttrToolbar3::WindowProc);
    // FormCreate runs inside, on WM_CREATE; the window system's own first
    // WM_SIZE then runs the first layout.
    m_handle = CreateWindowExW(ExStyle, ClassName, L"", Style, 0, 0, DesignWidth, DesignHeight,
                               nullptr, nullptr, platform::LibraryModule(), this);
    if (m_handle == nullptr) {
        const DWORD error = GetLastError();
        if (m_font != nullptr)
            DeleteObject(m_font);
        throw platform::Win32Failure("CreateWindowExW", error);
    }
    // Whether or not the window system sent one during creation, the layout
    // has run once it is made; a run on a settled window changes nothing.
    {
        HandlerScope scope(*this);
        platform::RunEventHandler([&] { FormResize(); });
    }
    m_deleteOnDestroy = true;
}

TfrmAttrToolbar3::~TfrmAttrToolbar3()
{
    if (ToolbarOneForm == this)
        ToolbarOneForm = nullptr;
    if (m_handle != nullptr) {
        // A failure before the form was handed out: the window goes
        // without deleting the form a second time.
        SetWindowLongPtrW(m_handle, GWLP_USERDATA, 0);
        DestroyWindow(m_handle);
    }
    if (m_font != nullptr)
        DeleteObject(m_font);
}

// Runs while the window is being created, before it is shown. The tags
// follow the component order: each button's control id is its tag.
void TfrmAttrToolbar3::FormCreate()
{
    SetWindowTextW(m_handle, Caption);
    // "MS Sans Serif" with a character height (not a cell height) of 11.
    m_font = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                         OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                         DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif");
    if (m_font != nullptr)
        SendMessageW(m_handle, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
    for (std::size_t i = 0; i < BitBtn.size(); ++i) {
        const ToolbarButton &designed = ToolbarButtons()[i];
        // Made in component order, so the tab order follows it.
        HWND button =
            CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                            designed.designedLeft, 0, ToolbarButtonSize, ToolbarButtonSize,
                            m_handle, reinterpret_cast<HMENU>(static_cast<INT_PTR>(designed.tag)),
                            platform::LibraryModule(), nullptr);
        if (button == nullptr)
            platform::ThrowLastWin32Error("CreateWindowExW");
        if (m_font != nullptr)
            SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
        BitBtn[i] = button;
    }
}

void TfrmAttrToolbar3::BitBtn1Click(HWND sender)
{
    ToolbarButtonAction(static_cast<int16_t>(GetDlgCtrlID(sender)));
}

SIZE TfrmAttrToolbar3::OuterSize() const
{
    RECT outer{};
    GetWindowRect(m_handle, &outer);
    return {outer.right - outer.left, outer.bottom - outer.top};
}

void TfrmAttrToolbar3::SetOuterSize(int width, int height)
{
    SetWindowPos(m_handle, nullptr, 0, 0, width, height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

// While the user drags an edge, the frame shown is the one the layout will
// settle at, so the window snaps under the pointer instead of after the
// drag; the edge dragged moves, the opposite one stays. The window
// system's minimum width (SM_CXMINTRACK) holds as it is.
void TfrmAttrToolbar3::FormSizing(WPARAM edge, RECT &frame) const
{
    const ToolbarSize settled =
        ToolbarSettledSize(frame.right - frame.left, GetSystemMetrics(SM_CXMINTRACK),
                           ToolbarButtonCount, ToolbarButtonSize, ToolbarButtonSize);
    if (edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT)
        frame.left = frame.right - settled.width;
    else
        frame.right = frame.left + settled.width;
    if (edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT)
        frame.top = frame.bottom - settled.height;
    else
        frame.bottom = frame.top + settled.height;
}

void TfrmAttrToolbar3::FormResize()
{
    // A run that finds a dimension as the last run left it, after a
    // request, sees the window system keep it: the request was refused (a
    // sizeable tool window's minimum width, say) and is not repeated.
    const SIZE start = OuterSize();
    const bool keptWidth = start.cx == m_laidOut.cx;
    const bool keptHeight = start.cy == m_laidOut.cy;
    m_laidOut = start;

    const int targetWidth = ToolbarTargetWidth(start.cx);
    if (m_widthRequest.ShouldAsk(start.cx, targetWidth, keptWidth))
        SetOuterSize(targetWidth, OuterSize().cy);

    // Each step reads the size anew: the nested run may have changed it,
    // and a refused width leaves the one the window really has.
    const ButtonPlacement placement = PlaceToolbarButtons(OuterSize().cx, ToolbarButtonCount,
                                                          ToolbarButtonSize, ToolbarButtonSize);
    for (std::size_t i = 0; i < BitBtn.size(); ++i)
        SetWindowPos(BitBtn[i], nullptr, placement.cells[i].left, placement.cells[i].top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    const SIZE now = OuterSize();
    if (m_heightRequest.ShouldAsk(now.cy, placement.outerHeight, keptHeight))
        SetOuterSize(now.cx, placement.outerHeight);
}

// The close action is always to destroy the toolbar, exactly once: a
// modeless one through the message loop once the close has been handled,
// a modal one by VornDialog when its loop ends. A closed toolbar is no
// longer the one VornCloseToolbarOne closes.
void TfrmAttrToolbar3::FormClose()
{
    if (ToolbarOneForm == this)
        ToolbarOneForm = nullptr;
    m_closed = true;
}

void TfrmAttrToolbar3::CloseAndDestroy()
{
    {
        HandlerScope scope(*this);
        FormClose();
        ShowWindow(m_handle, SW_HIDE);
        m_destroyPending = true;
    }
    // Gone here, or once the handler on the stack returns.
}

void TfrmAttrToolbar3::DestroyNow()
{
    m_destroyPending = false;
    DestroyWindow(m_handle);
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

LRESULT TfrmAttrToolbar3::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: {
        bool created = false;
        platform::RunEventHandler([&] {
            FormCreate();
            created = true;
        });
        // A window without its buttons is not made at all.
        return created ? 0 : -1;
    }
    case WM_SIZE: {
        HandlerScope scope(*this);
        if (wParam != SIZE_MINIMIZED && BitBtn.back() != nullptr)
            platform::RunEventHandler([&] { FormResize(); });
        return 0;
    }
    case WM_SIZING: {
        HandlerScope scope(*this);
        platform::RunEventHandler([&] { FormSizing(wParam, *reinterpret_cast<RECT *>(lParam)); });
        return TRUE;
    }
    case WM_COMMAND: {
        HandlerScope scope(*this);
        auto sender = reinterpret_cast<HWND>(lParam);
        // The dialog manager's Esc sends IDCANCEL, which is also BitBtn2's
        // id: a key, not that button's click.
        const bool escape = LOWORD(wParam) == IDCANCEL && (GetKeyState(VK_ESCAPE) & 0x8000) != 0;
        if (HIWORD(wParam) == BN_CLICKED && IsButtonOf(*this, sender) && !escape)
            platform::RunEventHandler([&] { BitBtn1Click(sender); });
        return 0;
    }
    case DM_GETDEFID:
        return DefaultButtonId();
    case WM_CLOSE: {
        HandlerScope scope(*this);
        platform::RunEventHandler([&] { FormClose(); });
        if (!m_modal) {
            ShowWindow(m_handle, SW_HIDE);
            if (!m_releasePosted)
                m_releasePosted = PostMessageW(m_handle, WM_RELEASE, 0, 0) != FALSE;
        }
        return 0;
    }
    case WM_RELEASE: {
        HandlerScope scope(*this);
        m_destroyPending = true;
        return 0;
    }
    case WM_NCDESTROY: {
        const LRESULT result = DefWindowProcW(m_handle, message, wParam, lParam);
        SetWindowLongPtrW(m_handle, GWLP_USERDATA, 0);
        m_handle = nullptr;
        if (m_deleteOnDestroy)
            delete this;
        return result;
    }
    default:
        return DefWindowProcW(m_handle, message, wParam, lParam);
    }
}

void TfrmAttrToolbar3::ShowModeless()
{
    // The first layout came before the placing, so the window is centred
    // at the size it keeps.
    const SIZE outer = OuterSize();
    const int x = (GetSystemMetrics(SM_CXSCREEN) - outer.cx) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - outer.cy) / 2;
    SetWindowPos(m_handle, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(m_handle, SW_SHOWNORMAL);
    if (!IsWindowVisible(m_handle))
        throw Failure(VORN_PLATFORM_ERROR, "the toolbar window cannot be shown");
}

void TfrmAttrToolbar3::ShowModal()
{
    m_modal = true;
    SetWindowPos(m_handle, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The focus starts on the first button, as a form's does.
    platform::RunModal(m_handle, BitBtn.front(), [this] { return m_closed; });
}

void OpenToolbarOne()
{
    auto *form = new TfrmAttrToolbar3();
    try {
        form->ShowModeless();
    } catch (...) {
        form->CloseAndDestroy();
        throw;
    }
    ToolbarOneForm = form;
}

void CloseToolbarOne()
{
    if (ToolbarOneForm == nullptr)
        throw Failure(VORN_NOTHING_OPEN, "no toolbar is open");
    ToolbarOneForm->CloseAndDestroy();
}

void RunToolbarDialog()
{
    auto *form = new TfrmAttrToolbar3();
    // Destroyed also when the show fails; the failure passes on after.
    struct Destroying {
        TfrmAttrToolbar3 *form;
        ~Destroying() { form->CloseAndDestroy(); }
    } destroying{form};
    form->ShowModal();
}

} // namespace vorn
