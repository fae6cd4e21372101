// Expected GL calls, spelled as the recorder writes them down, for the
// call-sequence tests of the drawing primitives.
#pragma once

#include "gl_recorder.h"
#include "scene/facet_normal.h"
#include "scene/scene_settings.h"

#include <GL/gl.h>

#include <vector>

namespace scenetest {

using gltest::Call;
using Calls = std::vector<Call>;

inline Call PolygonMode(GLenum mode)
{
    return {"glPolygonMode", {GL_FRONT_AND_BACK, double(mode)}};
}
inline Call Begin(GLenum primitive)
{
    return {"glBegin", {double(primitive)}};
}
inline Call End()
{
    return {"glEnd", {}};
}
inline Call Flush()
{
    return {"glFlush", {}};
}
inline Call Vertex(const vorn::Point3D &p)
{
    return {"glVertex3d", {p.X, p.Y, p.Z}};
}
inline Call Vertex(double x, double y, double z)
{
    return {"glVertex3d", {x, y, z}};
}
inline Call Normal(const vorn::Normal3D &n)
{
    return {"glNormal3d", {n.X, n.Y, n.Z}};
}
inline Call Normal(double x, double y, double z)
{
    return {"glNormal3d", {x, y, z}};
}
inline Call PushMatrix()
{
    return {"glPushMatrix", {}};
}
inline Call PopMatrix()
{
    return {"glPopMatrix", {}};
}
inline Call Translated(double x, double y, double z)
{
    return {"glTranslated", {x, y, z}};
}

// Starts each test with an empty record.
inline gltest::Recorder &FreshRecord()
{
    gltest::Recorded().Reset();
    return gltest::Recorded();
}

} // namespace scenetest
