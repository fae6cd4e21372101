// The raw programs' context set-up and frame.
#include "direct_program.h"

#include "bench_scenes.h"
#include "direct_gl.h"

#include <GL/gl.h>

namespace bench {

void DirectContextSetUp(int outerWidth, int outerHeight)
{
    DirectProjection(outerWidth, outerHeight, ViewAngle, NearPlane, FarPlane);
    glLightfv(GL_LIGHT0, GL_POSITION, LightVector);
    // In a fresh context this reserves 1..30000 as empty lists, so DirectFrame's glCallLists meets
    // an existing list for each name except 0.
    glGenLists(VORN_MAX_OBJECT_ID);
}

void DirectBackgroundFrame(int red)
{
    const float grey = BackgroundComponent(BackgroundGreenBlue);
    const DirectFrameSettings s{
        {BackgroundComponent(red), grey, grey}, LightAmbient, LightVector, StationPoint, ViewPoint};
    DirectFrame(s);
}

} // namespace bench
