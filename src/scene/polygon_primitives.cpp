// The polygon primitives, call for call. The polygon mode and the normal
// they leave behind are deliberately not restored: later objects and
// frames inherit them, and hosts rely on that.
#include "scene/polygon_primitives.h"

#include "scene/facet_normal.h"

#include <GL/gl.h>

namespace vorn {
namespace {

void Vertex(const Point3D &p)
{
    glVertex3d(p.X, p.Y, p.Z);
}
void Normal(const Normal3D &n)
{
    glNormal3d(n.X, n.Y, n.Z);
}

void Vertices(int Count, const Point3D *Points)
{
    for (int j = 0; j < Count; ++j)
        Vertex(Points[j]);
}

void DrawFaceAt(double X, double Y, double Z, int Count, const Point3D *Points, uint32_t Mode)
{
    glPushMatrix();
    glTranslated(X, Y, Z);
    DrawFacet(Count, Points, Mode);
    glPopMatrix();
}

} // namespace

void DrawQuadMesh(int16_t Rows, int16_t Columns, int16_t IndexLimit, uint32_t Mode,
                  const Point3D *Points)
{
    // Indices are formed in int: for 16-bit dimensions they stay below
    // 2^30 and cannot wrap.
    const int columns = Columns;
    Normal3D normal{0.0, 0.0, 1.0};
    int lastUpperIndex = 0;
    glPolygonMode(GL_FRONT_AND_BACK, Mode);
    for (int s = 1; s <= Rows - 1; ++s) {
        // The last upper index stays put while strips are skipped, so the
        // first skipped strip ends the mesh.
        if (lastUpperIndex > IndexLimit)
            break;
        glBegin(GL_QUAD_STRIP);
        for (int i = (s - 1) * columns; i <= s * columns - 1; ++i) {
            // For the last column Points[i + 1] is the next row's first
            // point; the normal carries over where none is computed.
            if (i < IndexLimit)
                normal = FacetNormal(Points[i], Points[i + 1], Points[i + columns]);
            Normal(normal);
            Vertex(Points[i]);
            lastUpperIndex = i + columns;
            Vertex(Points[i + columns]);
        }
        glEnd();
    }
    // Executes at once even while an object is recorded; never recorded.
    glFlush();
}

void DrawQuadStrip(int16_t Count, uint32_t Mode, const Point3D *Points)
{
    glPolygonMode(GL_FRONT_AND_BACK, Mode);
    glBegin(GL_QUAD_STRIP);
    for (int j = 0; j < Count; ++j) {
        // The last three vertices keep the normal sent last.
        if (j < Count - 3)
            Normal(FacetNormal(Points[j], Points[j + 1], Points[j + 2]));
        Vertex(Points[j]);
    }
    glEnd();
}

void DrawPolygon(int16_t Count, uint32_t Mode, const Point3D *Points)
{
    // A quad strip, not GL_POLYGON: hosts give the points in pairs across
    // the shape.
    glPolygonMode(GL_FRONT_AND_BACK, Mode);
    glBegin(GL_QUAD_STRIP);
    Vertices(Count, Points);
    glEnd();
}

void DrawFace3(double X, double Y, double Z, const VornFace3 &Points, uint32_t Mode)
{
    DrawFaceAt(X, Y, Z, 3, Points.P, Mode);
}

void DrawFace4(double X, double Y, double Z, const VornFace4 &Points, uint32_t Mode)
{
    DrawFaceAt(X, Y, Z, 4, Points.P, Mode);
}

void DrawFacet(int Count, const Point3D *Points, uint32_t Mode)
{
    const Normal3D normal = FacetNormal(Points[0], Points[1], Points[2]);
    glPolygonMode(GL_FRONT_AND_BACK, Mode);
    glBegin(GL_POLYGON);
    Normal(normal);
    Vertices(Count, Points);
    glEnd();
}

void DrawPolyLine(int16_t Count, const Point3D *Points)
{
    glBegin(GL_LINE_STRIP);
    Vertices(Count, Points);
    glEnd();
}

void DrawLineTest(int16_t Count, const double *Values)
{
    // The window advances by one value, not three: consecutive vertices
    // share two coordinates.
    glBegin(GL_TRIANGLES);
    for (int k = 0; k < Count; ++k)
        glVertex3d(Values[k], Values[k + 1], Values[k + 2]);
    glEnd();
}

} // namespace vorn
