// DrawMaterial: the components scaled in double, then rounded to single
// precision for glMaterialfv.
#include "scene/material.h"

#include <GL/gl.h>

namespace vorn {

void DrawMaterial(int16_t Red, int16_t Blue, int16_t Green)
{
    const GLfloat colour[4] = {static_cast<GLfloat>(Red * 0.002),
                               static_cast<GLfloat>(Green * 0.002),
                               static_cast<GLfloat>(Blue * 0.002), 1.0f};
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, colour);
}

} // namespace vorn
