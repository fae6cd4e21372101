// The GL a host writes by hand for what the viewer does: one frame, a lit
// quad mesh, a sphere. The benchmarks' oracles issue these, so each piece of
// hand-written GL exists once.
#pragma once

#include "vornviewer.h"

namespace bench {

// What a frame reads: the background already scaled to 0..1, the light and
// the camera.
struct DirectFrameSettings {
    float Background[3];
    const float *LightAmbient;
    const float *LightVector;
    VornPoint3D StationPoint;
    VornPoint3D ViewPoint;
};

// The viewer's background scaling: byte x 0.004 in double, then single
// precision.
float BackgroundComponent(int byte);

// The frame's GL from the clear to glFinish: state, lighting (the checked
// single light), camera and ONE glCallLists over the prepared names
// 0..30000. No swap and no events: the caller does those its own way.
void DirectFrame(const DirectFrameSettings &settings);

// Projection and viewport from the outer window size, as a resize builds them.
void DirectProjection(int outerWidth, int outerHeight, double viewAngle, double nearPlane,
                      double farPlane);

// DrawQuadMesh's GL for a mesh whose every quad is lit (IndexLimit =
// rows x columns) in VORN_FILL mode: the same normals, in the same order.
void DirectQuadMesh(int rows, int columns, const VornPoint3D *points);

// DrawSphere's GL for an unrotated, filled, outward sphere.
void DirectSphere(double x, double y, double z, double radius, int slices, int stacks);

} // namespace bench
