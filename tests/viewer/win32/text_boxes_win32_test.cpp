// Image Info, About and Help on Win32: our scrolling text box, titled with
// the host program's name, its text, its size on the screen, the keys that
// close it and Ctrl+C, driven with real input.
#include "viewer_host_fixture.h"

#include "vornviewer.h"

#include <GL/gl.h>

#include <string>

namespace vorn::test {
namespace {

using TextBoxes = ViewerHost;

std::string Narrow(const std::wstring &text)
{
    return std::string(text.begin(), text.end());
}

std::wstring Widen(const char *text)
{
    std::string s = text != nullptr ? text : "";
    return std::wstring(s.begin(), s.end());
}

struct ShownBox {
    std::wstring title;
    std::wstring text;
    RECT frame{};
    RECT edit{};
    bool scrolls = false;
    bool closed = false;
};

// Chooses item from the menu, waits for the box, reads it, and closes it
// with closeKey.
ShownBox ShowAndRead(ViewerHost &host, MenuIndex item, WORD closeKey,
                     const std::function<void(HWND box)> &more = {})
{
    ShownBox shown;
    RunWhilePumping([&] {
        host.PressInMenuFor(item);
        HWND box = WaitForOwnWindow(L"VornTextBox");
        ASSERT_NE(box, nullptr) << "no box";
        shown.title = WindowText(box);
        GetWindowRect(box, &shown.frame);
        HWND edit = FindChild(box, L"Edit");
        ASSERT_NE(edit, nullptr);
        shown.text = WindowText(edit);
        GetWindowRect(edit, &shown.edit);
        shown.scrolls = (GetWindowLongW(edit, GWL_STYLE) & WS_VSCROLL) != 0;
        if (more)
            more(box);
        EXPECT_TRUE(FocusWindow(box));
        Press(closeKey);
        shown.closed = WaitUntil([&] { return !IsWindow(box); });
        if (!shown.closed)
            PostMessageW(box, WM_CLOSE, 0, 0);
    });
    return shown;
}

std::wstring WithCrLf(const std::wstring &text)
{
    std::wstring out;
    for (wchar_t c : text) {
        if (c == L'\n')
            out += L'\r';
        out += c;
    }
    return out;
}

} // namespace

TEST_F(TextBoxes, ImageInfoShowsTheClientSizeAndTheDriverStrings)
{
    RECT client;
    GetClientRect(viewer, &client);
    const std::wstring expected =
        L"Image Information: \nWidth: " + std::to_wstring(client.right) + L"\nHeight: " +
        std::to_wstring(client.bottom) + L"\n\nOpenGL Engine Specifications:\nVendor Name: " +
        Widen(reinterpret_cast<const char *>(glGetString(GL_VENDOR))) + L"\nRenderer: " +
        Widen(reinterpret_cast<const char *>(glGetString(GL_RENDERER))) + L"\nVersion: " +
        Widen(reinterpret_cast<const char *>(glGetString(GL_VERSION))) + L"\nExtensions: " +
        Widen(reinterpret_cast<const char *>(glGetString(GL_EXTENSIONS)));
    ASSERT_GT(expected.size(), 2000u) << "the driver's extension list is expected to be long";

    const ShownBox shown = ShowAndRead(*this, ImageInfoItem, VK_RETURN);
    EXPECT_EQ(shown.title, OwnProgramName());
    EXPECT_EQ(Narrow(shown.text), Narrow(WithCrLf(expected)));
    EXPECT_TRUE(shown.closed) << "Enter did not close the box";

    // The long text scrolls in a box that fits the screen, OK in reach.
    EXPECT_TRUE(shown.scrolls);
    EXPECT_GE(shown.frame.top, 0);
    EXPECT_LE(shown.frame.bottom, GetSystemMetrics(SM_CYSCREEN));
    EXPECT_LE(shown.frame.right, GetSystemMetrics(SM_CXSCREEN));
}

TEST_F(TextBoxes, AboutAndHelpFitTheirTextWithoutScrolling)
{
    struct Case {
        MenuIndex item;
        WORD closeKey;
        const wchar_t *firstLine;
    };
    for (const Case &c :
         {Case{AboutItem, VK_ESCAPE, L"VornViewer 1.1.0"},
          Case{HelpItem, VK_RETURN,
               L"Press the right mouse button over the picture to open the menu."}}) {
        const ShownBox shown = ShowAndRead(*this, c.item, c.closeKey);
        EXPECT_EQ(shown.title, OwnProgramName()) << c.item;
        EXPECT_EQ(shown.text.substr(0, shown.text.find(L'\r')), c.firstLine);
        EXPECT_FALSE(shown.scrolls) << c.item;
        EXPECT_TRUE(shown.closed) << c.item;
    }
}

TEST_F(TextBoxes, CtrlCCopiesTheWholeText)
{
    std::wstring copied;
    const ShownBox shown = ShowAndRead(*this, ImageInfoItem, VK_ESCAPE, [&](HWND box) {
        // Something else on the clipboard first, so a copy that does not
        // happen shows.
        if (OpenClipboard(nullptr)) {
            EmptyClipboard();
            CloseClipboard();
        }
        ASSERT_TRUE(FocusWindow(box));
        PressWithCtrl('C');
        WaitUntil([&] { return !(copied = ClipboardText()).empty(); });
    });
    EXPECT_EQ(Narrow(copied), Narrow(shown.text));
    EXPECT_TRUE(shown.closed) << "Esc did not close the box";
}

} // namespace vorn::test
