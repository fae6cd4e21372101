// One side of startup_bench: a host of VornViewer.dll, linked with its
// import library as any host is, that opens the viewer and drives it until
// its first frame has painted (the background it set shows in the viewer's
// clear colour, as host_frame_bench counts frames), reports, and ends.
#include "bench_scenes.h"
#include "direct_gl.h"
#include "vornviewer.h"
#include "win32/startup_report.h"

#include <GL/gl.h>

int main()
{
    OpenGLViewport(0);
    if (VornGetError(nullptr) != VORN_NO_ERROR) {
        std::printf("error cannot open the viewer\n");
        return 1;
    }
    const int red = bench::BackgroundRed[0];
    SetBackground(red, bench::BackgroundGreenBlue, bench::BackgroundGreenBlue);
    const GLfloat expected = bench::BackgroundComponent(red);
    for (GLfloat clear[4] = {-1, 0, 0, 0}; clear[0] != expected;) {
        RefreshView();
        VornProcessMessages();
        glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    }
    bench::ReportFirstFrame();
    CloseGLViewPort();
    return 0;
}
