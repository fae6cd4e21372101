// Storage and defaults of the scene settings record.
#include "scene/scene_settings.h"

#include <GL/gl.h>

namespace vorn {

// Until WriteSceneDefaults or other code sets DrawMode, it is 0, which glNewList rejects as an
// invalid mode.
SceneSettingsRecord SceneSettings{};

const float Light1Ambient[4] = {0.5f, 0.5f, 0.5f, 1.0f};
const float Light2Diffuse[4] = {0.5f, 0.5f, 0.5f, 1.0f};
const float Light3Specular[4] = {0.5f, 0.5f, 0.5f, 1.0f};

// Leaves CurrentObjectName and both viewer pointers as they were.
void WriteSceneDefaults()
{
    SceneSettingsRecord &s = SceneSettings;
    s.ViewAngle = 60.0;
    s.DrawMode = GL_COMPILE_AND_EXECUTE;
    s.NearPlane = 1.0;
    s.FarPlane = 10000.0;
    s.BackgroundColor[0] = s.BackgroundColor[1] = s.BackgroundColor[2] = 127;
    s.StationPoint = {2500.0, 2500.0, 1000.0};
    s.ViewPoint = {0.0, 0.0, 0.0};
    const float ambient[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // The fourth component, 0, makes light 0 directional, shining from (1, 1, 1), when
    // InitContextDefaults passes this as GL_POSITION.
    const float vector[4] = {1.0f, 1.0f, 1.0f, 0.0f};
    for (int i = 0; i < 4; ++i) {
        s.LightAmbient[i] = ambient[i];
        s.LightVector[i] = vector[i];
    }
}

} // namespace vorn
