// The one process-wide record of camera, clipping, background, light,
// compile mode and current-viewer references. Zero at load.
#pragma once

#include "vornviewer.h"

#include <cstdint>

namespace vorn {

class ViewerFormCore;

using Point3D = VornPoint3D;

constexpr int MaxObjectId = 30000;

struct SceneSettingsRecord {
    Point3D StationPoint;
    Point3D ViewPoint;
    double ViewAngle;
    double NearPlane;
    double FarPlane;
    uint32_t DrawMode;
    int32_t CurrentObjectName;
    // The shared viewer form (viewer/viewer_form.h), whichever front end's
    // window derives from it. Two separate values: a
    // click on an older viewer makes it the one RefreshView repaints, while
    // CloseGLViewPort still closes the newest.
    ViewerFormCore *ViewerForm;         // the viewer that CloseGLViewPort closes
    ViewerFormCore *ViewerWindowHandle; // the window that RefreshView invalidates
    float LightAmbient[4];
    float LightVector[4];
    uint8_t BackgroundColor[3];
};

extern SceneSettingsRecord SceneSettings;

// Used by the second lighting set-up; never changed.
extern const float Light1Ambient[4];
extern const float Light2Diffuse[4];
extern const float Light3Specular[4];

// The defaults every viewer creation writes, over whatever the host set.
void WriteSceneDefaults();

} // namespace vorn
