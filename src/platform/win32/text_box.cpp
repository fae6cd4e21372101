// The scrolling message box.
#include "platform/win32/text_box.h"

#include "platform/win32/clipboard.h"
#include "platform/win32/error_box.h"
#include "platform/win32/gdi_owner.h"
#include "platform/win32/modal_loop.h"
#include "platform/win32/system_failure.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/window_class.h"
#include "platform/win32/window_procedure.h"

#include <algorithm>

namespace vorn::platform {
namespace {

// Shows a modal window sized to its text and lets the user copy all of it. ShowTextBox measures
// the text, creates the window with an edit box and an OK button, puts CopyAllProc in front of
// both controls and hands over to RunModal. The BoxState on ShowTextBox's stack is shared with the
// window procedure, which receives it as the creation parameter, copies from its text and sets
// done to end the show. The message handler never destroys the window; that happens when
// ShowTextBox is left, by return or by exception.
const wchar_t *const ClassName = L"VornTextBox";
constexpr int Margin = 12;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 23;
constexpr int EditText = 100;
// The command of Ctrl+C in either control.
constexpr int CopyAll = 101;
// A read-only EDIT draws its text a few pixels in from its edges.
constexpr int EditSlack = 8;

struct BoxState {
    std::wstring text; // with "\r\n" line ends, as shown and copied
    bool done = false;
};

// Ctrl+C in the edit box or on OK copies the box's whole text, not the
// edit's selection. The controls' own procedures are kept in a property.
const wchar_t *const OwnProcedure = L"VornTextBoxControlProc";

LRESULT CALLBACK CopyAllProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Fetched before the property can be removed below, since WM_NCDESTROY itself is still passed
    // on to the control's own procedure.
    const auto own = reinterpret_cast<WNDPROC>(GetPropW(control, OwnProcedure));
    // A negative GetKeyState result means the key is down.
    if (message == WM_KEYDOWN && wParam == 'C' && GetKeyState(VK_CONTROL) < 0) {
        // The box's own procedure handles the copy, inside its one catch.
        SendMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(CopyAll, 0), 0);
        return 0;
    }
    // The character Ctrl+C makes, which the edit box would take as its copy.
    if (message == WM_CHAR && wParam == 3)
        return 0;
    if (message == WM_NCDESTROY)
        RemovePropW(control, OwnProcedure);
    return CallWindowProcW(own, control, message, wParam, lParam);
}

void CopyAllOnCtrlC(HWND control)
{
    // The property has to be set before the procedure is switched, because CopyAllProc reads it on
    // every message to know where to pass it on.
    SetPropW(control, OwnProcedure,
             reinterpret_cast<HANDLE>(GetWindowLongPtrW(control, GWLP_WNDPROC)));
    SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CopyAllProc));
}

LRESULT HandleBoxMessage(BoxState &state, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (LOWORD(wParam) == CopyAll)
            RunEventHandler([&] { CopyTextToClipboard(window, state.text); });
        else if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)
            state.done = true;
        return 0;
    case WM_CLOSE:
        // Answered without DefWindowProcW, which would destroy the window while the modal loop
        // still runs; setting done lets the loop end first.
        state.done = true;
        return 0;
    case WM_NCDESTROY:
        // Unbinds the BoxState, so a message arriving later gets the default handling.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK TextBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return RunWindowProcedure<BoxState>(window, message, wParam, lParam, &HandleBoxMessage);
}

void RegisterTextBoxClass()
{
    WNDCLASSEXW wc = {};
    wc.lpfnWndProc = TextBoxProc;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    // A system colour used as a class brush is given as its index plus one.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = ClassName;
    RegisterWindowClassOnce(wc);
}

std::wstring WithWindowsLineEnds(const std::wstring &text)
{
    std::wstring out;
    out.reserve(text.size() + text.size() / 16);
    for (wchar_t c : text) {
        // The input must use bare "\n" line ends, since each one gets a "\r" in front: "a\nb"
        // becomes "a\r\nb". An EDIT control breaks lines only at the pair.
        if (c == L'\n')
            out += L'\r';
        out += c;
    }
    return out;
}

// The font's pixel extent of the text: the widest line unwrapped, and the
// height once wrapped at width.
SIZE MeasureText(HFONT font, const std::wstring &text, int maxWidth)
{
    const WindowDc dc(nullptr);
    HGDIOBJ previous = SelectObject(dc.get(), font);
    RECT line = {0, 0, 0, 0};
    DrawTextW(dc.get(), text.c_str(), int(text.size()), &line,
              DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | DT_NOCLIP);
    // The slack is added for the control and taken off again for wrapping. With maxWidth 1280, a
    // widest line of 300 gives width 308 and wraps at 300; one of 2000 gives 1280 and wraps at
    // 1272.
    const int width = std::min<int>(line.right + EditSlack, maxWidth);
    RECT wrapped = {0, 0, width - EditSlack, 0};
    DrawTextW(dc.get(), text.c_str(), int(text.size()), &wrapped,
              DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | DT_WORDBREAK | DT_EDITCONTROL);
    // The caller's font must not stay selected when the device context is given up, so the earlier
    // one goes back.
    SelectObject(dc.get(), previous);
    return {width, int(wrapped.bottom) + EditSlack};
}

GdiObject<HFONT> CreateMessageFont()
{
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        return GdiObject<HFONT>(CreateFontIndirectW(&metrics.lfMessageFont));
    // An empty result is no error: ShowTextBox then uses a stock font, which it does not own and
    // must not delete.
    return nullptr;
}

RECT WorkAreaNear(HWND owner)
{
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    const HMONITOR monitor = owner != nullptr ? MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY)
                                              : MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY);
    if (GetMonitorInfoW(monitor, &info))
        return info.rcWork;
    // With no monitor information, the whole primary screen stands in for the work area.
    return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

// The box's window, destroyed however the show ends and before the font
// its controls use.
struct BoxWindow {
    HWND box = nullptr;
    BoxWindow() = default;
    BoxWindow(const BoxWindow &) = delete;
    BoxWindow &operator=(const BoxWindow &) = delete;
    ~BoxWindow()
    {
        if (box != nullptr)
            DestroyWindow(box);
    }
};

// The edit box's size: the text's, within two thirds of the work area, with
// a scroll bar when the text is taller than that.
struct EditArea {
    int width;
    int height;
    bool scrolls;
};

EditArea FitEditArea(HFONT font, const std::wstring &text, const RECT &work)
{
    const int roomWidth = (work.right - work.left) * 2 / 3;
    const int roomHeight = (work.bottom - work.top) * 2 / 3;
    const int scrollWidth = GetSystemMetrics(SM_CXVSCROLL);
    SIZE textSize = MeasureText(font, text, roomWidth);
    const bool scrolls = textSize.cy > roomHeight;
    if (scrolls)
        textSize = MeasureText(font, text, roomWidth - scrollWidth);
    return {std::max<int>(textSize.cx + (scrolls ? scrollWidth : 0), ButtonWidth),
            std::min<int>(textSize.cy, roomHeight), scrolls};
}

// The box's window around the edit box and the button below it, centred in
// the work area; throws Failure when it cannot be made.
HWND CreateCentredBox(HWND owner, const RECT &work, const EditArea &area, BoxState &state)
{
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    const DWORD exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
    RECT outer = {0, 0, area.width + 2 * Margin, area.height + ButtonHeight + 3 * Margin};
    AdjustWindowRectEx(&outer, style, FALSE, exStyle);
    const int outerWidth = outer.right - outer.left;
    const int outerHeight = outer.bottom - outer.top;
    const int left = work.left + std::max(0, int(work.right - work.left - outerWidth) / 2);
    const int top = work.top + std::max(0, int(work.bottom - work.top - outerHeight) / 2);

    HWND box = CreateWindowExW(exStyle, ClassName, ApplicationTitle().c_str(), style, left, top,
                               outerWidth, outerHeight, owner, nullptr, LibraryModule(), &state);
    if (box == nullptr)
        ThrowLastWin32Error("CreateWindowExW");
    return box;
}

// Fills the box with the read-only edit box that shows the text and the OK
// button under it; returns the button, which takes the focus.
HWND AddControls(HWND box, const EditArea &area, HFONT font, const std::wstring &text)
{
    HWND edit = CreateWindowExW(0, L"EDIT", nullptr,
                                WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE | ES_READONLY |
                                    ES_AUTOVSCROLL | (area.scrolls ? WS_VSCROLL : 0),
                                Margin, Margin, area.width, area.height, box,
                                reinterpret_cast<HMENU>(EditText), LibraryModule(), nullptr);
    HWND ok = CreateWindowExW(
        0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
        Margin + (area.width - ButtonWidth) / 2, 2 * Margin + area.height, ButtonWidth,
        ButtonHeight, box, reinterpret_cast<HMENU>(IDOK), LibraryModule(), nullptr);
    for (HWND control : {edit, ok})
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SendMessageW(edit, EM_SETLIMITTEXT, 0, 0);
    SetWindowTextW(edit, text.c_str());

    for (HWND control : {edit, ok})
        CopyAllOnCtrlC(control);
    return ok;
}

} // namespace

void ShowTextBox(HWND owner, const std::string &text)
{
    RegisterTextBoxClass();
    BoxState state;
    state.text = WithWindowsLineEnds(Utf8ToWide(text));

    const GdiObject<HFONT> font = CreateMessageFont();
    BoxWindow resources;
    HFONT shownFont =
        font != nullptr ? font.get() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    const RECT work = WorkAreaNear(owner);
    const EditArea area = FitEditArea(shownFont, state.text, work);
    resources.box = CreateCentredBox(owner, work, area, state);
    HWND ok = AddControls(resources.box, area, shownFont, state.text);
    RunModal(resources.box, ok, [&] { return state.done; });
}

} // namespace vorn::platform
