#pragma once
// Places the directional light's shadow map: an orthographic box along the
// light that holds the bounding sphere of the shadow camera's view up to the
// shadow distance. The sphere's size does not change as the camera turns and
// its centre snaps to whole shadow texels, so shadow edges do not crawl.
// Pure math, a few hundred flops per frame.
#include "platform/render/camera.h"
#include "platform/render/frustum_culling.h"

namespace zuvo::render {

struct ShadowProjection {
  bool valid = false;
  Matrix4 viewProjection;  // world -> light clip space (-1..1 on every axis)
  Frustum frustum;         // for culling shadow casters
  Vec3 lightDirection;     // unit, the way the light travels
  float texelSize = 0;     // metres covered by one shadow texel
};

// `camera` is the view being shadowed (its near/far/fov from `desc`).
// Invalid when the light direction is zero or not finite.
ShadowProjection fitDirectionalShadow(const CameraView& camera, const CameraDesc& desc, Vec3 lightDirection,
                                      float shadowDistance, int mapSize);

}  // namespace zuvo::render
