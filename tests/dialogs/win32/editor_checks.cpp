// The Win32 editors' shared checks.
#include "editor_checks.h"

#include "dialogs/win32/editor_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace editortest {
namespace {

// The buffer starts zeroed, so a failed call gives an empty string; a class name over 63
// characters would be cut.
std::wstring ClassOf(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// Holds up to 255 characters and the terminator; a longer text comes back cut, and then differs
// from the table's.
std::wstring TextOf(HWND window)
{
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return text;
}

// The type bits of a control's style are compared as (style & typeMask) == type, so unrelated
// style bits do not matter.
struct Expected {
    const wchar_t *className;
    LONG typeMask;
    LONG type;
    bool tabStop;
};

// Maps a table kind to the system window class and style that must stand for it. Push buttons and
// group boxes share the class Button, so only the type bits tell them apart.
Expected ExpectedFor(vorn::ControlKind kind)
{
    using K = vorn::ControlKind;
    switch (kind) {
    case K::PushButton:
        return {L"Button", BS_TYPEMASK, BS_PUSHBUTTON, true};
    case K::GroupBox:
        return {L"Button", BS_TYPEMASK, BS_GROUPBOX, false};
    case K::Label:
        return {L"Static", SS_TYPEMASK, SS_LEFTNOWORDWRAP, false};
    case K::Edit:
        // An edit has no type field; a type of 0 under ES_MULTILINE demands a single-line edit.
        return {L"Edit", ES_MULTILINE, 0, true};
    case K::HorizontalScrollBar:
        // SBS_HORZ is 0, so the direction can be read only from the SBS_VERT bit: clear for
        // horizontal, set for vertical.
        return {L"ScrollBar", SBS_VERT, SBS_HORZ, true};
    case K::VerticalScrollBar:
        return {L"ScrollBar", SBS_VERT, SBS_VERT, true};
    }
    return {L"", 0, 0, false};
}

// The control's window rectangle on the form's client area.
RECT RectOnForm(HWND form, HWND control)
{
    RECT rect{};
    GetWindowRect(control, &rect);
    // Maps both corners in one call, from screen coordinates to the form's client area.
    MapWindowPoints(HWND_DESKTOP, form, reinterpret_cast<POINT *>(&rect), 2);
    return rect;
}

// The size of control's own text in the font it draws with.
SIZE TextExtent(HWND control)
{
    const std::wstring text = TextOf(control);
    HDC dc = GetDC(control);
    // A DC from GetDC does not start with the control's font, so that font is selected before
    // measuring. The control keeps its font, and the previous one goes back before the DC is
    // released.
    HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &size);
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    return size;
}

std::string Describe(const RECT &r)
{
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" +
           std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

// Where a group box's contents may go: inside its frame, below its caption.
RECT InsideGroupBox(HWND form, HWND box)
{
    // With a caption 13 pixels high, a box at (8,8)-(158,108) leaves (10,21)-(156,106): the
    // caption's height off the top and 2 pixels off the other sides.
    RECT inside = RectOnForm(form, box);
    inside.top += TextExtent(box).cy;
    InflateRect(&inside, -2, 0);
    inside.bottom -= 2;
    return inside;
}

// Shared edges count as inside, so a rectangle contains itself.
bool Contains(const RECT &outer, const RECT &inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

} // namespace

namespace {
// Sink is a free function with no object to write to, so the failures go to this one list, which
// all RecordingSink objects share.
std::vector<std::pair<int, std::string>> g_sunk;
void Sink(int code, const std::string &text)
{
    g_sunk.emplace_back(code, text);
}
} // namespace

// Installs Sink first and then empties the list, so a recording starts with nothing from an
// earlier one. A nested RecordingSink would also wipe what the outer one had recorded.
RecordingSink::RecordingSink() : m_previous(vorn::platform::SetFailureSink(&Sink))
{
    g_sunk.clear();
}

// Puts back the sink kept at construction, so nested objects must end in reverse order. The list
// is left as it is and can still be read afterwards.
RecordingSink::~RecordingSink()
{
    vorn::platform::SetFailureSink(m_previous);
}

// Returns the live list, not a copy: it grows with later failures and is emptied by the next
// RecordingSink.
const std::vector<std::pair<int, std::string>> &RecordingSink::Seen()
{
    return g_sunk;
}

// Widens each char by value with no code page, which is right for ASCII only. The text must not be
// null.
std::wstring Wide(const char *text)
{
    return std::wstring(text, text + strlen(text));
}

// GetDlgItem looks only among the form's direct children, so this also finds a control that the
// table places in a group box, because its window is a child of the form. The result is null when
// no child has the id.
HWND Item(HWND form, const vorn::FormDesign &table, const char *name)
{
    return GetDlgItem(form, vorn::ControlId(table, name));
}

// The ASSERT lines return from this function, so a missing control or font ends the check of the
// remaining rows, while a failed EXPECT lets it go on.
void ExpectBuiltFromTable(HWND form, const vorn::FormDesign &table)
{
    EXPECT_EQ(ClassOf(form), Wide(table.className));
    EXPECT_EQ(TextOf(form), Wide(table.caption));
    RECT client{};
    GetClientRect(form, &client);
    EXPECT_EQ(client.right, table.clientWidth);
    EXPECT_EQ(client.bottom, table.clientHeight);
    const LONG style = GetWindowLongW(form, GWL_STYLE);
    EXPECT_TRUE(style & WS_SYSMENU);
    // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME; a test for non-zero would accept
    // a window with a border alone.
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CHILD));
    EXPECT_TRUE(GetWindowLongW(form, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);
    EXPECT_EQ(GetWindow(form, GW_OWNER), nullptr);

    for (const vorn::ControlDesign &row : table) {
        SCOPED_TRACE(row.name);
        HWND control = Item(form, table, row.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(GetParent(control), form);
        const Expected expected = ExpectedFor(row.kind);
        EXPECT_EQ(ClassOf(control), expected.className);
        const LONG controlStyle = GetWindowLongW(control, GWL_STYLE);
        EXPECT_EQ(controlStyle & expected.typeMask, expected.type);
        EXPECT_EQ((controlStyle & WS_TABSTOP) != 0, expected.tabStop);
        EXPECT_TRUE(controlStyle & WS_VISIBLE);

        RECT rect{};
        GetWindowRect(control, &rect);
        MapWindowPoints(HWND_DESKTOP, form, reinterpret_cast<POINT *>(&rect), 2);
        // The window is the form's child even when the row names a group box as parent, so the
        // row's own left and top must first be turned into a position on the form.
        const vorn::FormPoint at = vorn::PositionOnForm(table, row);
        EXPECT_EQ(rect.left, at.left);
        EXPECT_EQ(rect.top, at.top);
        EXPECT_EQ(rect.bottom - rect.top, row.height);
        if (row.kind == vorn::ControlKind::Label)
            EXPECT_GE(rect.right - rect.left, row.width);
        else
            EXPECT_EQ(rect.right - rect.left, row.width);
        EXPECT_EQ(TextOf(control), Wide(row.text));

        const bool bar = row.kind == vorn::ControlKind::HorizontalScrollBar ||
                         row.kind == vorn::ControlKind::VerticalScrollBar;
        // A scroll bar shows no text and keeps no font.
        if (!bar) {
            LOGFONTW font{};
            const auto handle = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
            ASSERT_NE(handle, nullptr);
            ASSERT_NE(GetObjectW(handle, sizeof font, &font), 0);
            EXPECT_EQ(std::wstring(font.lfFaceName), Wide(table.font.family));
            // A negative lfHeight asks for a character height and a positive one for a cell
            // height, so a pixelHeight of 11 must appear as -11.
            EXPECT_EQ(font.lfHeight, -table.font.pixelHeight);
        }

        if (bar) {
            SCROLLINFO info{};
            info.cbSize = sizeof info;
            info.fMask = SIF_ALL;
            ASSERT_TRUE(GetScrollInfo(control, SB_CTL, &info));
            EXPECT_EQ(info.nMin, row.range.min);
            EXPECT_EQ(info.nMax, row.range.max);
            EXPECT_EQ(info.nPage, UINT(row.range.pageSize));
            // Each bar is expected at its minimum, 1 for the camera's and 0 for the colour bars,
            // so the form must be checked before a bar is given another position.
            EXPECT_EQ(info.nPos, row.range.min);
        }
    }
}

void ExpectCaptionAndClientSize(HWND form, const wchar_t *caption, int width, int height)
{
    EXPECT_EQ(TextOf(form), caption);
    RECT client{};
    GetClientRect(form, &client);
    EXPECT_EQ(client.right, width);
    EXPECT_EQ(client.bottom, height);
}

// Names must hold at least one entry, since the walk starts from the first.
void ExpectTabOrder(HWND form, const vorn::FormDesign &table,
                    std::initializer_list<const char *> names)
{
    std::vector<HWND> expected;
    for (const char *name : names)
        expected.push_back(Item(form, table, name));
    std::vector<HWND> walked{expected.front()};
    // The size limit ends a walk that loops without returning to the first control: with 12 names
    // it stops at 13 windows, which then differ from the expected list.
    for (HWND next = GetNextDlgTabItem(form, expected.front(), FALSE);
         next != nullptr && next != expected.front() && walked.size() <= expected.size();
         next = GetNextDlgTabItem(form, next, FALSE))
        walked.push_back(next);
    EXPECT_EQ(walked, expected);
}

void ExpectLabelsClearOfNeighbours(HWND form, const vorn::FormDesign &table)
{
    for (const vorn::ControlDesign &row : table) {
        SCOPED_TRACE(row.name);
        HWND control = Item(form, table, row.name);
        const RECT rect = RectOnForm(form, control);
        if (row.parent != nullptr) {
            const RECT inside = InsideGroupBox(form, Item(form, table, row.parent));
            EXPECT_TRUE(Contains(inside, rect))
                << Describe(rect) << " leaves its group box's inside " << Describe(inside);
        }
        if (row.kind != vorn::ControlKind::Label)
            continue;
        // A left-aligned static control draws its text from its top-left corner.
        const SIZE extent = TextExtent(control);
        const RECT text{rect.left, rect.top, rect.left + extent.cx, rect.top + extent.cy};
        EXPECT_TRUE(Contains(rect, text))
            << "the text " << Describe(text) << " is cut by the label " << Describe(rect);
        for (const vorn::ControlDesign &other : table) {
            // Leaves out the label itself and its own group box, whose rectangle surrounds the
            // label and would always overlap the text.
            if (&other == &row ||
                (row.parent != nullptr && std::strcmp(other.name, row.parent) == 0))
                continue;
            const RECT neighbour = RectOnForm(form, Item(form, table, other.name));
            RECT overlap{};
            // Rectangles that only touch do not intersect: a text ending at x = 50 beside a
            // control starting at 50 passes.
            EXPECT_FALSE(IntersectRect(&overlap, &text, &neighbour))
                << "the text " << Describe(text) << " meets " << other.name << " "
                << Describe(neighbour);
        }
    }
}

// The pixels are read from the screen, so the form must be visible and uncovered while this runs.
void ExpectGroupBoxesShowTheFaceColour(HWND form, const vorn::FormDesign &table)
{
    // RDW_UPDATENOW makes the painting happen before the call returns, and RDW_ALLCHILDREN
    // includes the controls, so the copy below does not pick up an older picture.
    ASSERT_TRUE(RedrawWindow(form, nullptr, nullptr,
                             RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW));
    RECT client{};
    GetClientRect(form, &client);
    POINT origin{0, 0};
    ClientToScreen(form, &origin);

    // The client area as the screen shows it, 32 bits a pixel, top row first.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = client.right;
    info.bmiHeader.biHeight = -client.bottom;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void *bits = nullptr;
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(bitmap, nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, client.right, client.bottom, screen, origin.x, origin.y, SRCCOPY);
    // GDI may batch its calls; the flush completes the BitBlt before the bitmap's memory is read
    // directly.
    GdiFlush();
    SelectObject(memory, previous);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    const auto *pixels = static_cast<const DWORD *>(bits);

    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // A COLORREF keeps red in its low byte, but a 32-bit DIB pixel keeps blue there, so the bytes
    // are swapped: RGB(240, 200, 10) is 0x0AC8F0 as a COLORREF and 0xF0C80A as a pixel.
    const DWORD want = DWORD(GetRValue(face)) << 16 | DWORD(GetGValue(face)) << 8 | GetBValue(face);
    // Without this flag a table with no group box would pass with nothing checked.
    bool sawBox = false;
    for (const vorn::ControlDesign &box : table) {
        if (box.kind != vorn::ControlKind::GroupBox)
            continue;
        sawBox = true;
        SCOPED_TRACE(box.name);
        RECT inside = InsideGroupBox(form, Item(form, table, box.name));
        InflateRect(&inside, -2, -2);
        std::vector<RECT> controls;
        for (const vorn::ControlDesign &row : table)
            if (row.parent != nullptr && std::strcmp(row.parent, box.name) == 0) {
                RECT rect = RectOnForm(form, Item(form, table, row.name));
                // Grows each control by 2 pixels, so that points right at its edge are not judged.
                InflateRect(&rect, 2, 2);
                controls.push_back(rect);
            }
        int checked = 0, wrong = 0;
        std::string first;
        for (int y = inside.top; y < inside.bottom; ++y)
            for (int x = inside.left; x < inside.right; ++x) {
                const POINT p{x, y};
                if (std::any_of(controls.begin(), controls.end(),
                                [&](const RECT &r) { return PtInRect(&r, p); }))
                    continue;
                ++checked;
                // Rows of 32-bit pixels have no padding, so at a width of 300 the point (10,2) is
                // element 610. The mask drops the top byte, which carries no colour.
                const DWORD got = pixels[y * client.right + x] & 0xFFFFFF;
                // The count rises only for a differing pixel, and the old value is 0 only once, so
                // first keeps the first mismatch.
                if (got != want && wrong++ == 0)
                    first = "(" + std::to_string(x) + "," + std::to_string(y) + ") is " +
                            std::to_string(got);
            }
        // Guards against a pass on an area that is empty or almost wholly covered by controls.
        EXPECT_GT(checked, 100);
        EXPECT_EQ(wrong, 0) << wrong << " of " << checked << " points differ from the face colour "
                            << want << "; the first, " << first;
    }
    // The pixels pointer leads into this bitmap's memory, so it is deleted only after the last
    // read.
    DeleteObject(bitmap);
    EXPECT_TRUE(sawBox);
}

} // namespace editortest
