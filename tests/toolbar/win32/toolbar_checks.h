// What the Win32 toolbar tests look at in a toolbar window, from any thread:
// its outer size and where its buttons are.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace toolbartest {

constexpr wchar_t kClassName[] = L"TfrmAttrToolbar3";

std::wstring ClassOf(HWND window);
RECT OuterRect(HWND window);
SIZE OuterSize(HWND window);

// Every button at 33-pixel steps in the client area, perRow to a row,
// filled from the top left in tag order.
::testing::AssertionResult HasRows(HWND toolbar, int perRow);
::testing::AssertionResult HasOuterSize(HWND toolbar, int width, int height);

} // namespace toolbartest
