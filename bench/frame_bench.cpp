// One frame of the viewer, painted through its own paint event, against the
// same frame issued directly in the viewer's context: clear, state,
// lighting, camera, one glCallLists over the names 0..30000, flush, finish
// and swap. Reports milliseconds per frame and the ratio library / direct.
// host_frame_bench measures the frame as a host drives it instead.
#include "direct_gl.h"
#include "scene/scene_settings.h"
#include "viewer/qt/viewer_window.h"

#include <QApplication>
#include <QOpenGLContext>

#include <GL/gl.h>
#include <GL/glu.h>

#include <chrono>
#include <cstdio>
#include <functional>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsPerRun(int runs, const std::function<void()> &run)
{
    run(); // warm up
    const auto start = Clock::now();
    for (int i = 0; i < runs; ++i)
        run();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / runs;
}

void RecordScene(int objects)
{
    GLUquadric *q = gluNewQuadric();
    for (int id = 1; id <= objects; ++id) {
        glNewList(static_cast<GLuint>(id * (30000 / objects)), GL_COMPILE);
        glPushMatrix();
        glTranslated(id % 20 * 30.0 - 300, id / 20 * 30.0 - 150, 0);
        gluSphere(q, 10, 16, 12);
        glPopMatrix();
        glEndList();
    }
    gluDeleteQuadric(q);
}

void DirectFrame(vorn::TfrmVornOpenGL *form)
{
    const vorn::SceneSettingsRecord &s = vorn::SceneSettings;
    QCoreApplication::processEvents();
    bench::DirectFrame({{bench::BackgroundComponent(s.BackgroundColor[0]),
                         bench::BackgroundComponent(s.BackgroundColor[1]),
                         bench::BackgroundComponent(s.BackgroundColor[2])},
                        s.LightAmbient,
                        s.LightVector,
                        s.StationPoint,
                        s.ViewPoint});
    form->renderContext()->swapBuffers(form);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    vorn::OpenViewer();
    vorn::TfrmVornOpenGL *form = vorn::CurrentViewerWindow();
    for (int i = 0; i < 50 && !form->isExposed(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    vorn::SceneSettings.StationPoint = {0, -600, 400};

    std::printf("%-28s %12s %12s %8s\n", "scene", "library ms", "direct ms", "ratio");
    for (int objects : {0, 100, 1000}) {
        if (objects > 0)
            RecordScene(objects);
        const int runs = 40;
        const double library = MillisecondsPerRun(runs, [&] {
            QEvent paint(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(form, &paint);
        });
        const double direct = MillisecondsPerRun(runs, [&] { DirectFrame(form); });
        char label[64];
        std::snprintf(label, sizeof label, "frame, %d spheres", objects);
        std::printf("%-28s %12.3f %12.3f %8.3f\n", label, library, direct, library / direct);
    }
    vorn::CloseViewer();
    return 0;
}
