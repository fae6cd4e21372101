// The Win32 helpers the front ends share: a failed call as a Failure with
// the system's text, UTF-8 <-> UTF-16, and window classes registered once.
#include "platform/win32/system_failure.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/window_class.h"

#include "vornviewer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace vorn::platform;

// Provokes failures in the helpers and compares what they throw or return. The throwing helpers
// end in a vorn::Failure whose text is the failed action, followed by SystemErrorText when there
// is a system code. Expected system texts are fetched at run time, so the tests do not depend on
// the language of Windows. The text conversions run from a table in both directions. Each window
// class test uses class names of its own, since a registered class stays until it is unregistered
// or the process ends.
TEST(Win32Failure, CarriesTheCallTheSystemTextAndTheCode)
{
    try {
        CheckWin32(GetModuleHandleW(L"no-such-module-anywhere.dll"), "GetModuleHandleW");
        FAIL() << "no failure thrown";
    } catch (const vorn::Failure &failure) {
        EXPECT_EQ(failure.code(), VORN_PLATFORM_ERROR);
        std::string text = failure.what();
        // The one format: the sentence, a full stop, the system's text
        // without its own full stop (the error box adds one).
        EXPECT_EQ(text, "GetModuleHandleW failed. " + SystemErrorText(ERROR_MOD_NOT_FOUND));
        EXPECT_NE(text.back(), '.') << text;
        EXPECT_EQ(text.find('\n'), std::string::npos) << text;
        EXPECT_EQ(text.find('\r'), std::string::npos) << text;
    }
}

TEST(Win32Failure, SystemErrorTextIsTheSystemsOwnMessage)
{
    struct Case {
        DWORD code;
    } cases[] = {{ERROR_FILE_NOT_FOUND}, {ERROR_ACCESS_DENIED}, {ERROR_INVALID_WINDOW_HANDLE}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        wchar_t expected[512] = {};
        // Inserts are ignored because no arguments are passed for placeholders in a message.
        FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, c.code,
                       0, expected, 512, nullptr);
        std::string text = SystemErrorText(c.code);
        // An empty text would pass the prefix check below and leave back() without a character to
        // read.
        ASSERT_FALSE(text.empty());
        // Searching backwards from position 0 can match only at the start, so 0 means that the
        // system's message begins with this text. Equality would fail, as the raw message ends in
        // a line break that SystemErrorText drops.
        EXPECT_EQ(WideToUtf8(expected).rfind(text, 0), 0u);
        EXPECT_NE(text.back(), '\n');
    }
}

TEST(Win32Failure, AnUnknownCodeStillGivesAText)
{
    // Windows has no message for this code, so its decimal value stands in: 0x2FFFFFFF is
    // 0x30000000 less one, or 805306367.
    EXPECT_EQ(SystemErrorText(0x2FFFFFFF), "System error 805306367");
    EXPECT_EQ(std::string(Win32Failure("Call", 0x2FFFFFFF).what()),
              "Call failed. System error 805306367");
}

// Every helper writes the same shape, under the public code that fits.
TEST(Win32Failure, EveryHelperWritesTheOneFormat)
{
    const std::string denied = SystemErrorText(ERROR_ACCESS_DENIED);
    struct Case {
        // A plain function pointer, so the lambdas cannot capture anything and must name their
        // error codes themselves.
        void (*raise)();
        int code;
        std::string text;
    } cases[] = {
        {[] { ThrowPlatformFailure("Cannot open clipboard", ERROR_ACCESS_DENIED); },
         VORN_PLATFORM_ERROR, "Cannot open clipboard. " + denied},
        {[] { ThrowFileFailure("Cannot create file", "C:\\x.bmp", ERROR_ACCESS_DENIED); },
         VORN_FILE_ERROR, "Cannot create file \"C:\\x.bmp\". " + denied},
        {[] {
             // ThrowLastWin32Error is given no code and takes the thread's last error, so it must
             // be set immediately before the call.
             SetLastError(ERROR_ACCESS_DENIED);
             ThrowLastWin32Error("OpenClipboard");
         },
         VORN_PLATFORM_ERROR, "OpenClipboard failed. " + denied},
        {[] { ThrowPlatformFailure("The viewer shows no picture to capture"); },
         VORN_PLATFORM_ERROR, "The viewer shows no picture to capture"},
    };
    // Checked before back() is used and before the rows are trusted: with an empty system text the
    // expected strings would prove little.
    ASSERT_FALSE(denied.empty());
    EXPECT_NE(denied.back(), '.');
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        try {
            c.raise();
            ADD_FAILURE() << "no failure thrown";
        } catch (const vorn::Failure &failure) {
            EXPECT_EQ(failure.code(), c.code);
            EXPECT_EQ(std::string(failure.what()), c.text);
        }
    }
}

TEST(WideText, RoundTripsAndCountsUnits)
{
    struct Case {
        const char *utf8;
        std::wstring wide;
    } cases[] = {
        {"", L""},
        {"VORN OpenGL Viewer", L"VORN OpenGL Viewer"},
        {"Gr\xC3\xBC\xC3\x9F"
         "e",
         L"Gr\u00FC\u00DFe"},
        {"\xE2\x82\xAC 1,5", L"\u20AC 1,5"},
        {"\xF0\x9F\x98\x80", L"\xD83D\xDE00"}, // beyond the BMP: a surrogate pair
        {"a\0b", L"a"},                        // C strings end at the first NUL
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Utf8ToWide(c.utf8), c.wide);
        EXPECT_EQ(WideToUtf8(c.wide), std::string(c.utf8));
    }
}

// Neither direction throws on bad input. One stray byte or one unpaired surrogate becomes one
// U+FFFD, which is EF BF BD in UTF-8, and the letters around it survive.
TEST(WideText, InvalidInputBecomesReplacementCharacters)
{
    EXPECT_EQ(Utf8ToWide("a\xFF"
                         "b"),
              L"a\uFFFDb");
    EXPECT_EQ(WideToUtf8(std::wstring(L"a\xD800"
                                      L"b")),
              "a\xEF\xBF\xBD"
              "b");
}

LRESULT CALLBACK PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

TEST(WindowClass, RegisteredOnceThenTheSameAtom)
{
    // cbSize and hInstance stay zero here, and the class still ends up registered under
    // LibraryModule(), so callers need not fill them in.
    WNDCLASSEXW windowClass{};
    windowClass.lpfnWndProc = PlainProc;
    windowClass.lpszClassName = L"VornHelpersTestClass";
    ATOM first = RegisterWindowClassOnce(windowClass);
    ASSERT_NE(first, 0);
    // Windows itself refuses a second registration of a name in the same module, so the equal atom
    // shows that the helper recognised the class.
    EXPECT_EQ(RegisterWindowClassOnce(windowClass), first);

    WNDCLASSEXW other = windowClass;
    other.lpszClassName = L"VornHelpersOtherClass";
    // Only the name differs between the two, so it is the name that tells classes apart, not the
    // procedure.
    EXPECT_NE(RegisterWindowClassOnce(other), first);

    // Registered under the module the helper lives in, so windows of it can
    // be made with LibraryModule().
    WNDCLASSEXW found{};
    // GetClassInfoExW expects the structure's size to be set before the call.
    found.cbSize = sizeof found;
    EXPECT_TRUE(GetClassInfoExW(LibraryModule(), L"VornHelpersTestClass", &found));
    HWND window = CreateWindowExW(0, L"VornHelpersTestClass", L"", WS_OVERLAPPED, 0, 0, 10, 10,
                                  nullptr, nullptr, LibraryModule(), nullptr);
    EXPECT_NE(window, nullptr);
    DestroyWindow(window);
}

TEST(WindowClass, NoNameIsAFailureNotACrash)
{
    WNDCLASSEXW windowClass{};
    windowClass.lpfnWndProc = PlainProc;
    EXPECT_THROW(RegisterWindowClassOnce(windowClass), vorn::Failure);
    // This is a small number in the place of a pointer, not the address of a text. The helper must
    // turn it away before reading the name as a string, or it would read from an invalid address.
    windowClass.lpszClassName = MAKEINTRESOURCEW(42);
    EXPECT_THROW(RegisterWindowClassOnce(windowClass), vorn::Failure);
}

TEST(WindowClass, ASystemRefusalIsAFailure)
{
    // No window procedure: RegisterClassExW refuses the class.
    WNDCLASSEXW windowClass{};
    windowClass.lpszClassName = L"VornHelpersNoProcedure";
    // A negative number of extra class bytes is invalid. The name is a proper one, so unlike in
    // the test above the refusal comes from the system.
    windowClass.cbClsExtra = -1;
    EXPECT_THROW(RegisterWindowClassOnce(windowClass), vorn::Failure);
}

} // namespace
