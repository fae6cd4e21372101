// The editors' window: class registration, the controls of the table, the
// message handling and the modal show.
#include "dialogs/win32/editor_window.h"

#include "platform/failure.h"
#include "platform/win32/error_box.h"
#include "platform/win32/modal_loop.h"
#include "platform/win32/system_failure.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/window_class.h"
#include "platform/win32/window_procedure.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace vorn {
namespace {

// No WS_CLIPCHILDREN: a group box paints only its frame and caption, and
// the form must paint the face colour under it, as a dialog does.
constexpr DWORD FormStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD FormExStyle = WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE | WS_EX_CONTROLPARENT;

struct ControlClass {
    const wchar_t *name;
    DWORD style;
    DWORD exStyle;
};

ControlClass ClassOf(ControlKind kind)
{
    constexpr DWORD child = WS_CHILD | WS_VISIBLE;
    switch (kind) {
    case ControlKind::PushButton:
        return {L"BUTTON", child | WS_TABSTOP | BS_PUSHBUTTON, 0};
    case ControlKind::GroupBox:
        return {L"BUTTON", child | BS_GROUPBOX, 0};
    case ControlKind::Label:
        return {L"STATIC", child | SS_LEFTNOWORDWRAP, 0};
    case ControlKind::Edit:
        return {L"EDIT", child | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case ControlKind::HorizontalScrollBar:
        return {L"SCROLLBAR", child | WS_TABSTOP | SBS_HORZ, 0};
    case ControlKind::VerticalScrollBar:
        return {L"SCROLLBAR", child | WS_TABSTOP | SBS_VERT, 0};
    }
    throw std::logic_error("unknown control kind");
}

bool IsScrollBar(ControlKind kind)
{
    return kind == ControlKind::HorizontalScrollBar || kind == ControlKind::VerticalScrollBar;
}

std::wstring WindowText(HWND window)
{
    std::wstring text(std::size_t(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(window, text.data(), int(text.size()))));
    return text;
}

// The width a label needs for its caption in font.
int CaptionWidth(HWND form, HFONT font, const std::wstring &caption)
{
    const platform::WindowDc dc(form);
    if (dc.get() == nullptr)
        return 0;
    HGDIOBJ previous = SelectObject(dc.get(), font);
    SIZE size{};
    GetTextExtentPoint32W(dc.get(), caption.c_str(), int(caption.size()), &size);
    SelectObject(dc.get(), previous);
    return size.cx;
}

} // namespace

EditorWindow::EditorWindow(const FormDesign &table, const EditorBehaviour &behaviour)
    : m_table(table), m_behaviour(behaviour)
{
    const std::wstring className = platform::Utf8ToWide(table.className);
    WNDCLASSEXW windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = className.c_str();
    platform::RegisterWindowClassOnce(windowClass);

    // A negative height asks for the character height, the table's measure,
    // rather than the cell height.
    m_font.reset(platform::CheckWin32(
        CreateFontW(-table.font.pixelHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                    DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                    DEFAULT_PITCH | FF_SWISS, platform::Utf8ToWide(table.font.family).c_str()),
        "CreateFontW"));

    try {
        RECT outer{0, 0, table.clientWidth, table.clientHeight};
        platform::CheckWin32(AdjustWindowRectEx(&outer, FormStyle, FALSE, FormExStyle),
                             "AdjustWindowRectEx");
        m_window = platform::CheckWin32(
            CreateWindowExW(FormExStyle, className.c_str(),
                            platform::Utf8ToWide(table.caption).c_str(), FormStyle, CW_USEDEFAULT,
                            CW_USEDEFAULT, outer.right - outer.left, outer.bottom - outer.top,
                            nullptr, nullptr, platform::LibraryModule(), this),
            "CreateWindowExW");
        CreateControls();
        for (const EventBinding &binding : behaviour)
            State(binding.control).handler = binding.handler;
    } catch (...) {
        if (m_window != nullptr)
            DestroyWindow(m_window);
        throw;
    }
}

EditorWindow::~EditorWindow()
{
    // The window goes before its font, which its controls use.
    if (IsWindow(m_window))
        DestroyWindow(m_window);
}

void EditorWindow::CreateControls()
{
    // In tab order, since the dialog manager's Tab follows the order the
    // children were made in; each group box comes before its contents.
    const std::vector<const ControlDesign *> order = InTabOrder(m_table);
    m_controls.reserve(order.size());
    for (const ControlDesign *row : order) {
        const ControlClass kind = ClassOf(row->kind);
        const FormPoint at = PositionOnForm(m_table, *row);
        const std::wstring text = platform::Utf8ToWide(row->text);
        int width = row->width;
        if (row->kind == ControlKind::Label)
            width = std::max(width, CaptionWidth(m_window, m_font.get(), text));
        const int id = FirstControlId + int(row - m_table.begin());
        // The state exists before the window, so a notification the control
        // sends while it is made finds its unchanged text.
        m_controls.push_back({row, nullptr, text, row->range.min, nullptr});
        HWND control =
            platform::CheckWin32(CreateWindowExW(kind.exStyle, kind.name, text.c_str(), kind.style,
                                                 at.left, at.top, width, row->height, m_window,
                                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                                 platform::LibraryModule(), nullptr),
                                 "CreateWindowExW");
        m_controls.back().window = control;
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(m_font.get()), FALSE);
        if (IsScrollBar(row->kind)) {
            SCROLLINFO info{};
            info.cbSize = sizeof info;
            info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
            info.nMin = row->range.min;
            info.nMax = row->range.max;
            info.nPage = UINT(row->range.pageSize);
            info.nPos = row->range.min;
            SetScrollInfo(control, SB_CTL, &info, FALSE);
        }
    }
}

int ControlId(const FormDesign &table, const char *name)
{
    // Above IDOK and IDCANCEL, which the dialog manager sends for Enter and
    // Esc.
    return FirstControlId + int(&Control(table, name) - table.begin());
}

HWND EditorWindow::Control(const char *name) const
{
    return State(name).window;
}

std::string EditorWindow::Text(const char *edit) const
{
    return platform::WideToUtf8(WindowText(State(edit).window));
}

void EditorWindow::SetText(const char *edit, const std::string &text)
{
    ControlState &state = State(edit);
    const std::wstring wide = platform::Utf8ToWide(text);
    // SetWindowText notifies EN_CHANGE even when the text stays the same;
    // the exchange between a box and its bar ends only because giving a
    // control what it holds changes nothing.
    if (WindowText(state.window) == wide)
        return;
    SetWindowTextW(state.window, wide.c_str());
    // EN_CHANGE has run the handler already where the control sends it
    // during SetWindowText; this finds the text seen and does nothing then.
    EditChanged(state);
}

int EditorWindow::Position(const char *bar) const
{
    return State(bar).position;
}

void EditorWindow::SetPosition(const char *bar, int position)
{
    ControlState &state = State(bar);
    position = std::clamp(position, state.row->range.min, state.row->range.max);
    if (position == state.position)
        return;
    state.position = position;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS;
    info.nPos = position;
    SetScrollInfo(state.window, SB_CTL, &info, TRUE);
    Run(state);
}

void EditorWindow::Close()
{
    m_closed = true;
    // Wakes the modal loop should the close come from inside a nested one.
    PostMessageW(m_window, WM_NULL, 0, 0);
}

void EditorWindow::ShowModal()
{
    RECT outer{};
    GetWindowRect(m_window, &outer);
    RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (m_table.placement == FormPlacement::DesktopCentre) {
        area.left = GetSystemMetrics(SM_XVIRTUALSCREEN);
        area.top = GetSystemMetrics(SM_YVIRTUALSCREEN);
        area.right = area.left + GetSystemMetrics(SM_CXVIRTUALSCREEN);
        area.bottom = area.top + GetSystemMetrics(SM_CYVIRTUALSCREEN);
    }
    const int width = outer.right - outer.left, height = outer.bottom - outer.top;
    SetWindowPos(m_window, nullptr, area.left + (area.right - area.left - width) / 2,
                 area.top + (area.bottom - area.top - height) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_closed = false;
    m_lastFocus = Control(m_table.firstFocus);
    platform::RunModal(m_window, m_lastFocus, [this] { return m_closed; });
    ShowWindow(m_window, SW_HIDE);
}

LRESULT CALLBACK EditorWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return platform::RunWindowProcedure<EditorWindow>(
        window, message, wParam, lParam,
        [](EditorWindow &form, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
            // Until CreateWindowExW returns, the form has no window to
            // handle messages for.
            if (form.m_window != window)
                return DefWindowProcW(window, message, wParam, lParam);
            return form.Message(message, wParam, lParam);
        });
}

LRESULT EditorWindow::Message(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        Command(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
        Scroll(reinterpret_cast<HWND>(lParam), LOWORD(wParam));
        return 0;
    case WM_CLOSE:
        // The close box closes without storing, as Cancel does.
        Close();
        return 0;
    case WM_ACTIVATE:
        // A plain window would take the focus itself when it is activated
        // again, after an error box for instance; the control that had it
        // gets it back, as in a dialog.
        if (LOWORD(wParam) == WA_INACTIVE) {
            if (StateOf(GetFocus()) != nullptr)
                m_lastFocus = GetFocus();
        } else if (m_lastFocus != nullptr && IsWindow(m_lastFocus)) {
            SetFocus(m_lastFocus);
            return 0;
        }
        break;
    case WM_NCDESTROY:
        SetWindowLongPtrW(m_window, GWLP_USERDATA, 0);
        break;
    default:
        break;
    }
    return DefWindowProcW(m_window, message, wParam, lParam);
}

void EditorWindow::Command(WORD id, WORD code, HWND control)
{
    if (ControlState *state = StateOf(control)) {
        if (state->row->kind == ControlKind::PushButton && code == BN_CLICKED)
            Run(*state);
        else if (state->row->kind == ControlKind::Edit && code == EN_CHANGE)
            EditChanged(*state);
        return;
    }
    // The dialog manager's Esc: the form's cancel button.
    if (id == IDCANCEL) {
        Run(State(m_table.cancelButton));
        return;
    }
    // Its Enter: no button is the default, so Enter presses only a focused
    // button and does nothing anywhere else.
    if (id == IDOK) {
        ControlState *focused = StateOf(GetFocus());
        if (focused != nullptr && focused->row->kind == ControlKind::PushButton)
            Run(*focused);
    }
}

void EditorWindow::Scroll(HWND bar, int request)
{
    ControlState *state = StateOf(bar);
    if (state == nullptr || !IsScrollBar(state->row->kind))
        return;
    const ScrollRange &range = state->row->range;
    int position = state->position;
    switch (request) {
    case SB_LINEUP:
        position -= range.lineStep;
        break;
    case SB_LINEDOWN:
        position += range.lineStep;
        break;
    case SB_PAGEUP:
        position -= range.troughStep;
        break;
    case SB_PAGEDOWN:
        position += range.troughStep;
        break;
    case SB_TOP:
        position = range.min;
        break;
    case SB_BOTTOM:
        position = range.max;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        // The position follows the thumb while it is dragged.
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_TRACKPOS;
        if (!GetScrollInfo(bar, SB_CTL, &info))
            return;
        position = info.nTrackPos;
        break;
    }
    default:
        return;
    }
    SetPosition(state->row->name, position);
}

void EditorWindow::EditChanged(ControlState &edit)
{
    std::wstring text = WindowText(edit.window);
    if (text == edit.text)
        return;
    edit.text = std::move(text);
    Run(edit);
}

void EditorWindow::Run(const ControlState &control)
{
    if (!control.handler)
        return;
    const EditorHandler handler = control.handler;
    platform::RunEventHandler([this, handler] { handler(*this); });
    // An error box has no owner and disables the thread's windows while it
    // is up, so when it closes Windows finds no window to activate: the form
    // would stay open without the keyboard. It takes the activation back,
    // and with it the control that had the focus.
    if (!m_closed && IsWindowVisible(m_window) && GetActiveWindow() != m_window) {
        SetForegroundWindow(m_window);
        SetActiveWindow(m_window);
    }
}

EditorWindow::ControlState &EditorWindow::State(const char *name)
{
    for (ControlState &state : m_controls)
        if (std::strcmp(state.row->name, name) == 0)
            return state;
    throw std::logic_error(std::string(m_table.className) + " has no control " + name);
}

const EditorWindow::ControlState &EditorWindow::State(const char *name) const
{
    return const_cast<EditorWindow *>(this)->State(name);
}

EditorWindow::ControlState *EditorWindow::StateOf(HWND control)
{
    if (control == nullptr)
        return nullptr;
    for (ControlState &state : m_controls)
        if (state.window == control)
            return &state;
    return nullptr;
}

} // namespace vorn
