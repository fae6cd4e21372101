// The GUI thread, the library's message pumps and the open-window count on
// Win32. Every pump that takes WM_QUIT off the queue posts it again at once
// and stops, so a host's GetMessage loop still ends as it should.
// System DLLs: user32, kernel32.
#include "platform/win32/application.h"

#include "platform/win32/system_failure.h"

#include <atomic>

namespace vorn::platform {
namespace {

std::atomic<DWORD> g_guiThread{0};
int g_openWindows = 0;

// Once a window procedure of ours exists, unloading the DLL would leave it
// pointing at freed code: keep the module loaded for the process's life.
void PinLibraryModule()
{
    HMODULE module = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                            reinterpret_cast<LPCWSTR>(&PinLibraryModule), &module))
        ThrowLastWin32Error("GetModuleHandleExW");
}

} // namespace

bool IsGuiThread()
{
    DWORD gui = g_guiThread.load();
    return gui == 0 || gui == GetCurrentThreadId();
}

bool FormsCanShow()
{
    return true;
}

bool DispatchPendingMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return true;
}

bool WaitForAndDispatchMessage(HWND dialog)
{
    // The wait comes before the peek, never after one: a peek handles the
    // messages sent from other threads before it looks for a posted one,
    // and a sent close of the last window, handled by a peek that then
    // found nothing posted, would leave the caller waiting for what has
    // already happened. A message sent after the caller's check ends this
    // wait, as it is still unhandled (GetMessageW would handle it inside
    // its own wait and go on waiting).
    if (MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE) ==
        WAIT_FAILED)
        ThrowLastWin32Error("MsgWaitForMultipleObjectsEx");
    MSG message;
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        return true; // only sent messages, handled by the peek
    if (message.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(message.wParam));
        return false;
    }
    if (dialog != nullptr && IsDialogMessageW(dialog, &message))
        return true;
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return true;
}

void ProcessMessages()
{
    // Before the first window there is nothing of ours to dispatch, and the
    // host's messages are left to the host.
    if (g_guiThread.load() == 0)
        return;
    DispatchPendingMessages();
}

bool NoUserCanClose()
{
    return false;
}

void RunMessageLoop()
{
    // Entered from a handler, the loop ends once the last window's close is
    // decided, though its destruction waits for that handler to return.
    while (g_openWindows > 0 && WaitForAndDispatchMessage()) {
    }
}

LibraryWindowToken::LibraryWindowToken()
{
    if (g_guiThread.load() == 0) {
        PinLibraryModule();
        g_guiThread.store(GetCurrentThreadId());
    }
    ++g_openWindows;
}

LibraryWindowToken::~LibraryWindowToken()
{
    MarkClosed();
}

void LibraryWindowToken::MarkClosed()
{
    if (m_closed)
        return;
    m_closed = true;
    --g_openWindows;
}

int OpenLibraryWindowCount()
{
    return g_openWindows;
}

} // namespace vorn::platform
