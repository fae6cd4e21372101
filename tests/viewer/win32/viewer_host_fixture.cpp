// The viewer host fixture.
#include "viewer_host_fixture.h"

#include "vornviewer.h"

namespace vorn::test {

void ViewerHost::SetUp()
{
    OpenGLViewport(0);
    viewer = FindOwnWindow(L"TfrmVornOpenGL");
    ASSERT_NE(viewer, nullptr);
    SetStationPoint(0, -1000, 0);
    SetViewPoint(0, 0, 0);
    SetBackground(0, 0, 0);
    StartObject(1);
    DrawMaterial(400, 300, 200);
    DrawSphere(0, 0, 0, 0, 0, 0, 1, 250, 32, 16, VORN_GLU_OUTSIDE, VORN_GLU_FILL);
    EndObject();
    RefreshView();
    // The frame of this scene on the screen: the black background (the
    // first frame's is grey) and the lit sphere in the middle of it.
    RECT client{};
    GetClientRect(viewer, &client);
    ASSERT_TRUE(PumpUntil([&] {
        return PixelAt(5, 5) == Rgb{0, 0, 0} &&
               PixelAt(client.right / 2, client.bottom / 2) != Rgb{0, 0, 0};
    }));
    ASSERT_TRUE(PumpThroughPosted());
}

void ViewerHost::TearDown()
{
    // A test may have closed the viewer itself, and a SetUp that found no window leaves none to
    // close.
    if (IsWindow(viewer))
        CloseGLViewPort();
    PumpFor(50);
    // Errors are taken one by one until none is left, so the next test does not meet them.
    while (VornGetError(nullptr) != VORN_NO_ERROR) {
    }
}

POINT ViewerHost::ClientToScreenPoint(int x, int y) const
{
    POINT p{x, y};
    ClientToScreen(viewer, &p);
    return p;
}

Rgb ViewerHost::PixelAt(int x, int y) const
{
    const POINT p = ClientToScreenPoint(x, y);
    HDC screen = GetDC(nullptr);
    const COLORREF c = GetPixel(screen, p.x, p.y);
    ReleaseDC(nullptr, screen);
    return {GetRValue(c), GetGValue(c), GetBValue(c)};
}

// Reads the picture from the screen, not from the viewer, so a window lying over it is read too.
// Rows come bottom-up, because the height given to GetDIBits is positive, and at the display's
// depth.
ScreenPixels ViewerHost::ReadClientArea() const
{
    RECT client;
    GetClientRect(viewer, &client);
    const POINT origin = ClientToScreenPoint(0, 0);
    ScreenPixels pixels;
    pixels.width = client.right;
    pixels.height = client.bottom;
    HDC screen = GetDC(nullptr);
    pixels.bitCount = GetDeviceCaps(screen, BITSPIXEL);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, pixels.width, pixels.height);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, pixels.width, pixels.height, screen, origin.x, origin.y, SRCCOPY);
    // GetDIBits needs a bitmap that is selected in no device context.
    SelectObject(memory, previous);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = pixels.width;
    info.bmiHeader.biHeight = pixels.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = static_cast<WORD>(pixels.bitCount);
    info.bmiHeader.biCompression = BI_RGB;
    const int rowSize = ((pixels.bitCount * pixels.width + 31) / 32) * 4;
    pixels.rows.resize(static_cast<std::size_t>(rowSize) * pixels.height);
    GetDIBits(screen, bitmap, 0, pixels.height, pixels.rows.data(), &info, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

void ViewerHost::PressInMenu(const std::vector<WORD> &keys, int x, int y) const
{
    const POINT at = ClientToScreenPoint(x, y);
    ClickAt(at.x, at.y, VK_RBUTTON);
    HWND menu = WaitForOwnWindow(L"#32768");
    ASSERT_NE(menu, nullptr) << "no menu opened";
    // The menu opens under the pointer (up and left of it by the frame), so
    // the item under the pointer may be highlighted already: the pointer goes
    // off the menu, and the keys start with Home, which highlights the first
    // item whatever was highlighted before.
    const POINT off{GetSystemMetrics(SM_CXSCREEN) - 2, GetSystemMetrics(SM_CYSCREEN) - 2};
    MoveTo(off.x, off.y);
    EXPECT_TRUE(WaitUntil([&] {
        POINT at{};
        return GetCursorPos(&at) && at.x == off.x && at.y == off.y;
    }));
    EXPECT_TRUE(InputHandled(menu));
    for (WORD key : keys)
        Press(key);
    EXPECT_TRUE(WaitUntil([&] { return FindOwnWindow(L"#32768") == nullptr; }));
}

void ViewerHost::PressInMenuFor(int item) const
{
    PressInMenu(KeysFor(static_cast<MenuIndex>(item)));
}

void ViewerHost::ChooseWithKeys(const std::vector<WORD> &keys)
{
    RunWhilePumping([&] { PressInMenu(keys); });
    // The command the menu posted, and the paint it asked for.
    ASSERT_TRUE(PumpThroughPosted());
}

std::vector<uint8_t> ReadAll(const std::wstring &path)
{
    std::vector<uint8_t> bytes;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return bytes;
    bytes.resize(GetFileSize(file, nullptr));
    DWORD read = 0;
    ::ReadFile(file, bytes.data(), DWORD(bytes.size()), &read, nullptr);
    CloseHandle(file);
    // Cut to what was really read, so a failed read gives an empty result, just as a file that
    // does not open.
    bytes.resize(read);
    return bytes;
}

// The value of item is the number of steps down from the first entry: 2 gives Home, Down, Down,
// Enter, and 0 just Home, Enter.
std::vector<WORD> KeysFor(MenuIndex item)
{
    std::vector<WORD> keys = {VK_HOME};
    keys.insert(keys.end(), item, VK_DOWN);
    keys.push_back(VK_RETURN);
    return keys;
}

std::vector<WORD> SetupKeys(int index)
{
    std::vector<WORD> keys = {VK_HOME};
    keys.insert(keys.end(), SetupItem, VK_DOWN);
    keys.push_back(VK_RIGHT); // opens the sub-menu on its first item
    // The first entry is highlighted already, so index 0 adds no Down.
    keys.insert(keys.end(), index, VK_DOWN);
    keys.push_back(VK_RETURN);
    return keys;
}

} // namespace vorn::test
