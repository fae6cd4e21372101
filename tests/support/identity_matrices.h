// Drawing steps the GL tests share: identity matrices for a scope, and the
// quad over the top-left quarter of the viewport.
#pragma once

#include <GL/gl.h>

namespace gltest {

// Both matrices are identity inside the scope, so a drawing lands where its
// coordinates say whatever the camera; the caller's matrices come back at
// its end, with GL_MODELVIEW current. Recorded into an open list as well.
class IdentityMatrices {
  public:
    IdentityMatrices()
    {
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
    }
    ~IdentityMatrices()
    {
        glPopMatrix();
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
    }
    IdentityMatrices(const IdentityMatrices &) = delete;
    IdentityMatrices &operator=(const IdentityMatrices &) = delete;
};

// A quad over the viewport's top-left quarter, in identity matrices.
inline void TopLeftQuarterQuad()
{
    glBegin(GL_QUADS);
    glVertex3d(-1.0, 0.0, 0.0);
    glVertex3d(0.0, 0.0, 0.0);
    glVertex3d(0.0, 1.0, 0.0);
    glVertex3d(-1.0, 1.0, 0.0);
    glEnd();
}

} // namespace gltest
