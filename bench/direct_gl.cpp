// The hand-written GL of the oracles: the frame, the projection, the quad
// mesh and the sphere, call for call what the viewer issues. Written out
// rather than calling the viewer's code, since it is what that code is
// measured against.
#include "direct_gl.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <array>
#include <cmath>

namespace bench {
namespace {

constexpr int MaxName = VORN_MAX_OBJECT_ID;

// Built on the first call and kept until the program ends, so the pointer DirectFrame hands to
// glCallLists stays valid.
const std::array<GLuint, MaxName + 1> &AllNames()
{
    static const auto names = [] {
        std::array<GLuint, MaxName + 1> a{};
        for (GLuint i = 0; i <= static_cast<GLuint>(MaxName); ++i)
            a[i] = i;
        return a;
    }();
    return names;
}

// Single-precision differences and length, the products and the division
// in double, as the viewer's facet normal.
void FacetNormal(const VornPoint3D &a, const VornPoint3D &b, const VornPoint3D &c)
{
    // The normal is (a - b) x (b - c). For a = (0,0,0), b = (1,0,0), c = (0,1,0), u is (-1,0,0)
    // and v is (1,-1,0), so nz is 1 and the normal points along +Z.
    const float ux = float(a.X - b.X), uy = float(a.Y - b.Y), uz = float(a.Z - b.Z);
    const float vx = float(b.X - c.X), vy = float(b.Y - c.Y), vz = float(b.Z - c.Z);
    const double nx = double(uy) * vz - double(uz) * vy;
    const double ny = double(uz) * vx - double(ux) * vz;
    const double nz = double(ux) * vy - double(uy) * vx;
    // Coincident or collinear points give length 0; dividing by 1 instead passes a zero normal
    // rather than NaN.
    float l = float(std::sqrt(nx * nx + ny * ny + nz * nz));
    if (l == 0)
        l = 1;
    glNormal3d(nx / l, ny / l, nz / l);
}

} // namespace

float BackgroundComponent(int byte)
{
    // 127 gives 0.508 and 128 gives 0.512, so the benchmarks' two reds stay distinct in the clear
    // colour.
    return static_cast<float>(byte * 0.004);
}

void DirectFrame(const DirectFrameSettings &s)
{
    glClearColor(s.Background[0], s.Background[1], s.Background[2], 0.0f);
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
    // GL transforms this by the current modelview matrix. Setting it after glLoadIdentity and
    // before gluLookAt keeps the light fixed relative to the camera.
    glLightfv(GL_LIGHT0, GL_POSITION, s.LightVector);
    gluLookAt(s.StationPoint.X, s.StationPoint.Y, s.StationPoint.Z, s.ViewPoint.X, s.ViewPoint.Y,
              s.ViewPoint.Z, 0, 0, 1);
    glPushMatrix();
    glCallLists(MaxName + 1, GL_UNSIGNED_INT, AllNames().data());
    glFlush();
    glPopMatrix();
    glFinish();
}

void DirectProjection(int outerWidth, int outerHeight, double viewAngle, double nearPlane,
                      double farPlane)
{
    // Leaves GL_PROJECTION as the matrix mode; DirectFrame selects GL_MODELVIEW itself.
    // outerHeight must not be 0, since the aspect ratio divides by it.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(viewAngle, double(outerWidth) / double(outerHeight), nearPlane, farPlane);
    glViewport(0, 0, outerWidth, outerHeight);
}

void DirectQuadMesh(int rows, int columns, const VornPoint3D *p)
{
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    for (int s = 1; s < rows; ++s) {
        glBegin(GL_QUAD_STRIP);
        for (int i = (s - 1) * columns; i < s * columns; ++i) {
            // One normal serves both vertices of the pair. In the last column p[i + 1] is the next
            // row's first point: with 64 columns, i = 63 reads p[64], which exists because each
            // strip has a row below it.
            FacetNormal(p[i], p[i + 1], p[i + columns]);
            glVertex3d(p[i].X, p[i].Y, p[i].Z);
            glVertex3d(p[i + columns].X, p[i + columns].Y, p[i + columns].Z);
        }
        glEnd();
    }
    glFlush();
}

void DirectSphere(double x, double y, double z, double radius, int slices, int stacks)
{
    GLUquadric *q = gluNewQuadric();
    gluQuadricOrientation(q, GLU_OUTSIDE);
    gluQuadricDrawStyle(q, GLU_FILL);
    glPushMatrix();
    // Turning by 0 leaves the matrix unchanged; the call only keeps the sequence equal to the
    // viewer's.
    glRotated(0, 0, 0, 1);
    glTranslated(x, y, z);
    gluSphere(q, radius, slices, stacks);
    glPopMatrix();
    gluDeleteQuadric(q);
}

} // namespace bench
