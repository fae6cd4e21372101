// The other side of startup_bench: a plain Win32 + WGL program doing the
// viewer's start-up job by hand: a CS_OWNDC window of the viewer's outer
// size in the screen's middle, shown and activated as the viewer is, the viewer's pixel format request, a
// context, the projection, the 30000 reserved list names, the pending
// messages, one empty frame in the same background and its swap; reports,
// and ends.
#include "bench_scenes.h"
#include "direct_program.h"
#include "win32/startup_report.h"
#include "win32/wgl_window.h"

namespace {

// The viewer window's outer size.
constexpr int Width = 648, Height = 507;

} // namespace

int main()
{
    const int x = (GetSystemMetrics(SM_CXSCREEN) - Width) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - Height) / 2;
    bench::WglWindow window;
    const std::string failed =
        bench::OpenWglWindow(L"plain WGL window", RECT{x, y, x + Width, y + Height},
                             SW_SHOWNORMAL, 0, window);
    if (!failed.empty()) {
        std::printf("error %s\n", failed.c_str());
        return 1;
    }
    bench::DirectContextSetUp(Width, Height);
    bench::DispatchPending();
    bench::DirectBackgroundFrame(bench::BackgroundRed[0]);
    SwapBuffers(window.Dc);
    bench::ReportFirstFrame();
    return 0;
}
