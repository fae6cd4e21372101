// The frame steps in their fixed order. The replay of names 0..30000 goes
// through one glCallLists over a prepared array: the same lists in the same
// order as 30001 glCallList calls, at a fraction of the dispatch cost.
#include "viewer/frame.h"

#include "scene/scene_settings.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <array>

namespace vorn {
namespace {

// The background factor is the decimal 0.004, not 1/255: 250 is already
// full intensity, and OpenGL clamps the rest. The product is formed in
// double and rounded to single precision.
float BackgroundComponent(uint8_t byte)
{
    return static_cast<float>(byte * 0.004);
}

const std::array<GLuint, MaxObjectId + 1> &AllObjectNames()
{
    static const auto names = [] {
        std::array<GLuint, MaxObjectId + 1> a{};
        for (GLuint i = 0; i <= static_cast<GLuint>(MaxObjectId); ++i)
            a[i] = i;
        return a;
    }();
    return names;
}

} // namespace

bool DisplayListOpen()
{
    GLint index = 0;
    glGetIntegerv(GL_LIST_INDEX, &index);
    return index != 0;
}

bool RenderFrame(FrameHost &host)
{
    const std::weak_ptr<const void> alive = host.Liveness();
    host.ProcessPendingMessages();
    // Its context went with it: no GL at all, not even the list query.
    if (alive.expired())
        return false;
    // Checked after the dispatch, which may run host code that opens a list.
    if (DisplayListOpen())
        return false;

    const SceneSettingsRecord &s = SceneSettings;
    glClearColor(BackgroundComponent(s.BackgroundColor[0]),
                 BackgroundComponent(s.BackgroundColor[1]),
                 BackgroundComponent(s.BackgroundColor[2]), 0.0f);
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
    // With the identity loaded the light positions are eye coordinates:
    // the lights move with the camera.
    SetupLighting(host.LightsChecked());
    gluLookAt(s.StationPoint.X, s.StationPoint.Y, s.StationPoint.Z, s.ViewPoint.X, s.ViewPoint.Y,
              s.ViewPoint.Z, 0.0, 0.0, 1.0);
    DrawAllObjects();
    return true;
}

void SetupLighting(bool lightsChecked)
{
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 0);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 0);
    glEnable(GL_LIGHTING);
    if (lightsChecked) {
        glDisable(GL_LIGHT1);
        glDisable(GL_LIGHT2);
        glDisable(GL_LIGHT3);
        glEnable(GL_LIGHT0);
        glLightfv(GL_LIGHT0, GL_AMBIENT, SceneSettings.LightAmbient);
        glLightfv(GL_LIGHT0, GL_POSITION, SceneSettings.LightVector);
    } else {
        glDisable(GL_LIGHT0);
        glEnable(GL_LIGHT1);
        glEnable(GL_LIGHT2);
        glEnable(GL_LIGHT3);
        glLightfv(GL_LIGHT1, GL_AMBIENT, Light1Ambient);
        glLightfv(GL_LIGHT2, GL_DIFFUSE, Light2Diffuse);
        glLightfv(GL_LIGHT3, GL_SPECULAR, Light3Specular);
    }
}

void DrawAllObjects()
{
    glPushMatrix();
    // glCallLists adds the list base to every name. The base is set only
    // when the host left one, so the usual frame costs one query.
    GLint hostBase = 0;
    glGetIntegerv(GL_LIST_BASE, &hostBase);
    if (hostBase != 0)
        glListBase(0);
    glCallLists(MaxObjectId + 1, GL_UNSIGNED_INT, AllObjectNames().data());
    if (hostBase != 0)
        glListBase(static_cast<GLuint>(hostBase));
    glFlush();
    glPopMatrix();
    glFinish();
}

void BuildProjection(int outerWidth, int outerHeight, int viewportWidth, int viewportHeight)
{
    // A zero height gives an infinite aspect; floating-point traps are off.
    const double aspect = static_cast<double>(outerWidth) / static_cast<double>(outerHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(SceneSettings.ViewAngle, aspect, SceneSettings.NearPlane,
                   SceneSettings.FarPlane);
    // The outer size again, in device pixels: the viewport overhangs the
    // client area by the frame and caption, anchored at its lower-left
    // corner.
    glViewport(0, 0, viewportWidth, viewportHeight);
}

} // namespace vorn
