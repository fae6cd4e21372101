// The Win32 editors' shared checks.
#include "editor_checks.h"

#include "dialogs/win32/editor_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace editortest {
namespace {

std::wstring ClassOf(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

std::wstring TextOf(HWND window)
{
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return text;
}

struct Expected {
    const wchar_t *className;
    LONG typeMask;
    LONG type;
    bool tabStop;
};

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
        return {L"Edit", ES_MULTILINE, 0, true};
    case K::HorizontalScrollBar:
        return {L"ScrollBar", SBS_VERT, SBS_HORZ, true};
    case K::VerticalScrollBar:
        return {L"ScrollBar", SBS_VERT, SBS_VERT, true};
    }
    return {L"", 0, 0, false};
}

} // namespace

std::wstring Wide(const char *text)
{
    return std::wstring(text, text + strlen(text));
}

HWND Item(HWND form, const vorn::FormSpec &table, const char *name)
{
    return GetDlgItem(form, vorn::ControlId(table, name));
}

void ExpectBuiltFromTable(HWND form, const vorn::FormSpec &table)
{
    EXPECT_EQ(ClassOf(form), Wide(table.className));
    EXPECT_EQ(TextOf(form), Wide(table.caption));
    RECT client{};
    GetClientRect(form, &client);
    EXPECT_EQ(client.right, table.clientWidth);
    EXPECT_EQ(client.bottom, table.clientHeight);
    const LONG style = GetWindowLongW(form, GWL_STYLE);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CHILD));
    EXPECT_TRUE(GetWindowLongW(form, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);
    EXPECT_EQ(GetWindow(form, GW_OWNER), nullptr);

    for (const vorn::ControlSpec &row : table) {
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

void ExpectTabOrder(HWND form, const vorn::FormSpec &table,
                    std::initializer_list<const char *> names)
{
    std::vector<HWND> expected;
    for (const char *name : names)
        expected.push_back(Item(form, table, name));
    std::vector<HWND> walked{expected.front()};
    for (HWND next = GetNextDlgTabItem(form, expected.front(), FALSE);
         next != nullptr && next != expected.front() && walked.size() <= expected.size();
         next = GetNextDlgTabItem(form, next, FALSE))
        walked.push_back(next);
    EXPECT_EQ(walked, expected);
}

} // namespace editortest
