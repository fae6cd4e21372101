// A viewer opened through the exports as a host opens it, with a lit sphere
// in the middle, and what the commands' tests read back from it.
#pragma once

#include "support/win32/input_driver.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vorn::test {

using Rgb = std::array<int, 3>;

// The client area's pixels as the screen shows them, top row first, read
// with GetDIBits at the display's depth: blue, green, red, unused per pixel
// at 32 bits.
struct ScreenPixels {
    int width = 0, height = 0, bitCount = 0;
    std::vector<uint8_t> rows; // bottom-up DIB rows, as GetDIBits gives them
};

class ViewerHost : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

  public:
    // The pixel at client point (x, y) as displayed.
    Rgb PixelAt(int x, int y) const;
    POINT ClientToScreenPoint(int x, int y) const;
    ScreenPixels ReadClientArea() const;

    // On the input thread: a right press at client point (x, y), then the
    // keys; returns when the menu has closed. A command the keys choose runs
    // on the main thread once the menu has gone.
    void PressInMenu(const std::vector<WORD> &keys, int x = 300, int y = 200) const;
    // PressInMenu with the keys that choose item.
    void PressInMenuFor(int item) const;
    // The same from the main thread, for commands that open no window;
    // returns when the command has run.
    void ChooseWithKeys(const std::vector<WORD> &keys);

    HWND viewer = nullptr;
};

// A whole file's bytes; none when it cannot be read.
std::vector<uint8_t> ReadAll(const std::wstring &path);

// The top menu's items, in order, and the keys that choose one of them;
// SetupKeys chooses the Setup sub-menu's item at index.
enum MenuIndex {
    RedrawItem,
    LightsItem,
    SaveItem,
    ImageInfoItem,
    SetupItem,
    PrinterSetupItem,
    PrintItem,
    CopyItem,
    AboutItem,
    HelpItem,
};
std::vector<WORD> KeysFor(MenuIndex item);
std::vector<WORD> SetupKeys(int index);

} // namespace vorn::test
