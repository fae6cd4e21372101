// Definitions of the recorded GL and GLU entry points. Pointer arguments
// that carry values (light and material vectors) are recorded by value; a
// quadric object is recorded by its serial number, counted from 1.
#include "gl_recorder.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <initializer_list>

namespace gltest {

// Each C entry point turns its arguments into doubles and appends one entry to the call list of a
// single process-wide recorder, so the entries stand in call order. Functions with a result answer
// from the recorder's fields, which a test sets after a reset and before the code it checks runs,
// or with a fixed value. Quadrics are real heap objects behind GLU's opaque pointer, so they can
// be numbered and their creation balanced against their deletion. Nothing is locked, so calls must
// not overlap between threads.
std::ostream &operator<<(std::ostream &out, const Call &call)
{
    out << call.name << "(";
    // The separator precedes each argument but the first: {1, 2, 3} prints as (1, 2, 3) and an
    // empty list as ().
    for (std::size_t i = 0; i < call.args.size(); ++i)
        out << (i ? ", " : "") << call.args[i];
    return out << ")";
}

Recorder &Recorded()
{
    // Built on first use, so a GL call made during another file's static initialisation still
    // finds a constructed recorder.
    static Recorder recorder;
    return recorder;
}

// Puts back the member initialisers, so the prepared answers, queued errors and live quadric count
// go along with the calls. Set answers after the reset, and delete quadrics before it, or the
// count falls to -1.
void Recorder::Reset()
{
    *this = Recorder();
}

std::vector<Call> Recorder::Only(const std::vector<std::string> &names) const
{
    std::vector<Call> out;
    for (const Call &c : calls)
        if (std::find(names.begin(), names.end(), c.name) != names.end())
            out.push_back(c);
    return out;
}

std::vector<std::string> Recorder::Names() const
{
    std::vector<std::string> out;
    for (const Call &c : calls)
        out.push_back(c.name);
    return out;
}

} // namespace gltest

namespace {

// Doubles hold 32-bit integers and floats exactly, so comparing recorded values with == loses
// nothing.
void Record(const char *name, std::initializer_list<double> args)
{
    gltest::Recorded().calls.push_back({name, std::vector<double>(args)});
}

// Reads four floats whatever the parameter, so v must point at a full vector such as a colour or a
// light position.
void RecordVector(const char *name, double a, double b, const GLfloat *v)
{
    Record(name, {a, b, v[0], v[1], v[2], v[3]});
}

struct FakeQuadric {
    int serial;
};

// Kept outside the recorder, so a reset does not restart it: after quadrics 1 and 2, the next
// test's first one is 3.
int g_quadricSerial = 0;

// q must be a result of gluNewQuadric that is not yet deleted, since it is read without a null
// check.
double Serial(GLUquadric *q)
{
    return reinterpret_cast<FakeQuadric *>(q)->serial;
}

} // namespace

extern "C" {

void glLoadName(GLuint n)
{
    Record("glLoadName", {double(n)});
}
void glPushName(GLuint n)
{
    Record("glPushName", {double(n)});
}
void glPopName()
{
    Record("glPopName", {});
}
// Leaves listIndex alone; a test that wants a list to appear open sets that field itself.
void glNewList(GLuint l, GLenum m)
{
    Record("glNewList", {double(l), double(m)});
}
void glEndList()
{
    Record("glEndList", {});
}
void glDeleteLists(GLuint l, GLsizei r)
{
    Record("glDeleteLists", {double(l), double(r)});
}
GLboolean glIsList(GLuint l)
{
    Record("glIsList", {double(l)});
    // The same answer for every name, unconnected to the lists generated or deleted.
    return gltest::Recorded().isListResult;
}
GLuint glGenLists(GLsizei r)
{
    Record("glGenLists", {double(r)});
    // The name is 1 on each call, so two allocations in one test share it.
    return 1;
}
void glCallList(GLuint l)
{
    Record("glCallList", {double(l)});
}
void glCallLists(GLsizei n, GLenum type, const GLvoid *lists)
{
    // Recorded as the count, the type, then every name.
    gltest::Call call{"glCallLists", {double(n), double(type)}};
    // Names 5 and 7 as GL_UNSIGNED_INT give {2, 5125, 5, 7}; with another element type the entry
    // ends after the type.
    if (type == GL_UNSIGNED_INT)
        for (GLsizei i = 0; i < n; ++i)
            call.args.push_back(static_cast<const GLuint *>(lists)[i]);
    gltest::Recorded().calls.push_back(call);
}
void glListBase(GLuint base)
{
    Record("glListBase", {double(base)});
    // Kept as state too, so code that saves the base, changes it and restores it reads back what
    // it set.
    gltest::Recorded().listBase = static_cast<int>(base);
}
void glGetIntegerv(GLenum p, GLint *v)
{
    // Recorded with the queried name; only the list state is answered.
    Record("glGetIntegerv", {double(p)});
    // For other queries *v is not written, and the caller keeps the value it had there.
    if (p == GL_LIST_INDEX)
        *v = gltest::Recorded().listIndex;
    else if (p == GL_LIST_BASE)
        *v = gltest::Recorded().listBase;
}
GLenum glGetError()
{
    Record("glGetError", {});
    std::vector<unsigned> &errors = gltest::Recorded().errors;
    if (errors.empty())
        return GL_NO_ERROR;
    // Each error is handed out once: with 1280 and 1282 queued, three calls give 1280, 1282 and
    // GL_NO_ERROR, which ends a draining loop.
    const GLenum error = errors.front();
    errors.erase(errors.begin());
    return error;
}
void glLightfv(GLenum l, GLenum p, const GLfloat *v)
{
    RecordVector("glLightfv", l, p, v);
}
void glLightModeli(GLenum p, GLint v)
{
    Record("glLightModeli", {double(p), double(v)});
}
void glMaterialfv(GLenum f, GLenum p, const GLfloat *v)
{
    RecordVector("glMaterialfv", f, p, v);
}
void glClearColor(GLclampf r, GLclampf g, GLclampf b, GLclampf a)
{
    // Recorded as passed, without GL's clamping to 0..1. The values are widened floats, so 0.1f
    // does not equal the double 0.1 in an expected call.
    Record("glClearColor", {r, g, b, a});
}
void glClear(GLbitfield m)
{
    Record("glClear", {double(m)});
}
void glHint(GLenum t, GLenum m)
{
    Record("glHint", {double(t), double(m)});
}
void glEnable(GLenum c)
{
    Record("glEnable", {double(c)});
}
void glDisable(GLenum c)
{
    Record("glDisable", {double(c)});
}
void glShadeModel(GLenum m)
{
    Record("glShadeModel", {double(m)});
}
GLint glRenderMode(GLenum m)
{
    Record("glRenderMode", {double(m)});
    // Zero reads as no selection hits when the caller leaves GL_SELECT.
    return 0;
}
void glMatrixMode(GLenum m)
{
    Record("glMatrixMode", {double(m)});
}
void glLoadIdentity()
{
    Record("glLoadIdentity", {});
}
void glPushMatrix()
{
    Record("glPushMatrix", {});
}
void glPopMatrix()
{
    Record("glPopMatrix", {});
}
void glTranslated(GLdouble x, GLdouble y, GLdouble z)
{
    Record("glTranslated", {x, y, z});
}
void glRotated(GLdouble a, GLdouble x, GLdouble y, GLdouble z)
{
    Record("glRotated", {a, x, y, z});
}
void glViewport(GLint x, GLint y, GLsizei w, GLsizei h)
{
    Record("glViewport", {double(x), double(y), double(w), double(h)});
}
void glFlush()
{
    Record("glFlush", {});
}
void glFinish()
{
    Record("glFinish", {});
}
void glPolygonMode(GLenum f, GLenum m)
{
    Record("glPolygonMode", {double(f), double(m)});
}
void glBegin(GLenum m)
{
    Record("glBegin", {double(m)});
}
void glEnd()
{
    Record("glEnd", {});
}
void glNormal3d(GLdouble x, GLdouble y, GLdouble z)
{
    Record("glNormal3d", {x, y, z});
}
void glVertex3d(GLdouble x, GLdouble y, GLdouble z)
{
    Record("glVertex3d", {x, y, z});
}
const GLubyte *glGetString(GLenum name)
{
    Record("glGetString", {double(name)});
    const char *const *s = gltest::Recorded().strings;
    switch (name) {
    case GL_VENDOR:
        return reinterpret_cast<const GLubyte *>(s[0]);
    case GL_RENDERER:
        return reinterpret_cast<const GLubyte *>(s[1]);
    case GL_VERSION:
        return reinterpret_cast<const GLubyte *>(s[2]);
    case GL_EXTENSIONS:
        return reinterpret_cast<const GLubyte *>(s[3]);
    default:
        return nullptr;
    }
}

void gluLookAt(GLdouble ex, GLdouble ey, GLdouble ez, GLdouble cx, GLdouble cy, GLdouble cz,
               GLdouble ux, GLdouble uy, GLdouble uz)
{
    Record("gluLookAt", {ex, ey, ez, cx, cy, cz, ux, uy, uz});
}
void gluPerspective(GLdouble fovy, GLdouble aspect, GLdouble zNear, GLdouble zFar)
{
    Record("gluPerspective", {fovy, aspect, zNear, zFar});
}
GLUquadric *gluNewQuadric()
{
    Record("gluNewQuadric", {});
    // A failed creation is still recorded, but uses up no serial and leaves the live count
    // unchanged.
    if (gltest::Recorded().quadricCreationFails)
        return nullptr;
    ++gltest::Recorded().liveQuadrics;
    return reinterpret_cast<GLUquadric *>(new FakeQuadric{++g_quadricSerial});
}
void gluDeleteQuadric(GLUquadric *q)
{
    // The serial has to be read before the object is freed below.
    Record("gluDeleteQuadric", {Serial(q)});
    --gltest::Recorded().liveQuadrics;
    delete reinterpret_cast<FakeQuadric *>(q);
}
void gluQuadricOrientation(GLUquadric *q, GLenum o)
{
    Record("gluQuadricOrientation", {Serial(q), double(o)});
}
void gluQuadricDrawStyle(GLUquadric *q, GLenum s)
{
    Record("gluQuadricDrawStyle", {Serial(q), double(s)});
}
void gluSphere(GLUquadric *q, GLdouble r, GLint sl, GLint st)
{
    // The serial leads the entry, so a test can tell which quadric drew: radius 2 with 16 slices
    // and 8 stacks on quadric 1 gives {1, 2, 16, 8}.
    Record("gluSphere", {Serial(q), r, double(sl), double(st)});
}
void gluCylinder(GLUquadric *q, GLdouble b, GLdouble t, GLdouble h, GLint sl, GLint st)
{
    Record("gluCylinder", {Serial(q), b, t, h, double(sl), double(st)});
}
void gluDisk(GLUquadric *q, GLdouble i, GLdouble o, GLint sl, GLint lo)
{
    Record("gluDisk", {Serial(q), i, o, double(sl), double(lo)});
}
void gluPartialDisk(GLUquadric *q, GLdouble i, GLdouble o, GLint sl, GLint lo, GLdouble s,
                    GLdouble w)
{
    Record("gluPartialDisk", {Serial(q), i, o, double(sl), double(lo), s, w});
}

} // extern "C"
