// The Windows host's platform part: the viewer's window, pixel format and
// picture, found through the context the viewer leaves current on the GUI
// thread. System DLLs: kernel32, user32, gdi32, opengl32.
#include "host_platform.h"
#include "win32/frame_pixels.h"

#include <windows.h>

#include <GL/gl.h>

#include <cstdlib>

namespace bench {

const char OracleProgram[] = "raw_wgl_oracle";
namespace {

HWND ViewerWindow()
{
    const HDC dc = wglGetCurrentDC();
    return dc != nullptr ? WindowFromDC(dc) : nullptr;
}

} // namespace

std::string RunConditions()
{
    // Mesa allocates with glibc's malloc on the Unix side of each process.
    const char *tunables = std::getenv("GLIBC_TUNABLES");
    return std::string("GLIBC_TUNABLES=") + (tunables != nullptr ? tunables : "(unset)");
}

std::string ViewerWindowWords()
{
    const HDC dc = wglGetCurrentDC();
    const HWND window = ViewerWindow();
    if (dc == nullptr || window == nullptr)
        return " 0 0";
    return " " + std::to_string(GetPixelFormat(dc)) + " " +
           std::to_string(reinterpret_cast<unsigned long long>(window));
}

std::string CaptureCommand(int red)
{
    RECT client{};
    GetClientRect(ViewerWindow(), &client);
    char folder[MAX_PATH];
    const DWORD n = GetTempPathA(MAX_PATH, folder);
    const std::string path = std::string(folder, n) + "vorn_frame_bench_" +
                             std::to_string(GetCurrentProcessId()) + ".pixels";
    glFinish();
    if (!WritePixels(path, FramePixels(client.right, client.bottom)))
        return "capture " + std::to_string(red) + " (no file)";
    return "capture " + std::to_string(red) + " " + path;
}

} // namespace bench
