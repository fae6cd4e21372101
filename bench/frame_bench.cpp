// One frame of the viewer against the same frame issued directly: clear,
// state, lighting, camera, the replay of names 0..30000 (directly: 30001
// glCallList calls), flush, finish and swap. Reports milliseconds per frame
// and the ratio library / direct.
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
    glClearColor(static_cast<float>(s.BackgroundColor[0] * 0.004),
                 static_cast<float>(s.BackgroundColor[1] * 0.004),
                 static_cast<float>(s.BackgroundColor[2] * 0.004), 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glShadeModel(GL_SMOOTH);
    glRenderMode(GL_RENDER);
    glEnable(GL_NORMALIZE);
    glEnable(GL_DEPTH_TEST);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 0);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 0);
    glEnable(GL_LIGHTING);
    glDisable(GL_LIGHT1);
    glDisable(GL_LIGHT2);
    glDisable(GL_LIGHT3);
    glEnable(GL_LIGHT0);
    glLightfv(GL_LIGHT0, GL_AMBIENT, s.LightAmbient);
    glLightfv(GL_LIGHT0, GL_POSITION, s.LightVector);
    gluLookAt(s.StationPoint.X, s.StationPoint.Y, s.StationPoint.Z, s.ViewPoint.X, s.ViewPoint.Y,
              s.ViewPoint.Z, 0, 0, 1);
    glPushMatrix();
    for (GLuint id = 0; id <= 30000; ++id)
        glCallList(id);
    glFlush();
    glPopMatrix();
    glFinish();
    form->renderContext()->swapBuffers(form);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    vorn::OpenViewer();
    vorn::TfrmVornOpenGL *form = vorn::SceneSettings.ViewerForm;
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
