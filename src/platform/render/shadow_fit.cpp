#include "platform/render/shadow_fit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zuvo::render {

ShadowProjection fitDirectionalShadow(const CameraView& cam, const CameraDesc& desc, Vec3 lightDirection,
                                      float shadowDistance, int mapSize) {
  ShadowProjection out;
  const float len = lightDirection.magnitude();
  if (!(len > 1e-6f) || !std::isfinite(len) || mapSize < 1) return out;
  const Vec3 L = lightDirection / len;

  // Corners of the view slice from the near plane to the shadow distance.
  const float nearZ = std::max(0.01f, desc.nearPlane);
  const float farZ = std::max(nearZ + 0.1f, std::min(desc.farPlane, shadowDistance));
  auto halfSize = [&](float z) {
    if (cam.orthographic) return Vec2{desc.orthographicSize * cam.aspect, desc.orthographicSize};
    const float fov = std::clamp(desc.fieldOfView, 1.0f, 179.0f);
    const float h = z * std::tan(fov * std::numbers::pi_v<float> / 360.0f);
    return Vec2{h * cam.aspect, h};
  };
  // The slice is symmetric about the view axis, so the enclosing sphere's
  // centre lies on that axis; place it where it is smallest.
  const Vec2 hn = halfSize(nearZ), hf = halfSize(farZ);
  const float rn2 = hn.sqrMagnitude(), rf2 = hf.sqrMagnitude();
  // Point z on the axis equidistant from a near and a far corner.
  float zc = (farZ * farZ + rf2 - nearZ * nearZ - rn2) / (2 * (farZ - nearZ));
  zc = std::clamp(zc, nearZ, farZ);
  const float radius = std::sqrt(std::max((farZ - zc) * (farZ - zc) + rf2, (zc - nearZ) * (zc - nearZ) + rn2));
  const Vec3 centre = cam.position + cam.forward * zc;

  // Light basis (left-handed: right = up x forward).
  Vec3 up = std::fabs(L.y) > 0.99f ? Vec3::forward() : Vec3::up();
  Vec3 right = Cross(up, L);
  right = right / right.magnitude();
  up = Cross(L, right);

  const float texel = 2 * radius / static_cast<float>(mapSize);
  const float cx = std::floor(Dot(centre, right) / texel) * texel;
  const float cy = std::floor(Dot(centre, up) / texel) * texel;
  const float cz = Dot(centre, L);
  // Casters up to this far behind the sphere (towards the light) still cast.
  const float pullBack = std::max(50.0f, radius);
  const float eyeZ = cz - radius - pullBack;
  const float depth = 2 * radius + pullBack;

  Matrix4 view;  // rows are the basis vectors; the eye sits at (cx, cy, eyeZ) in light coordinates
  view.m = {right.x, up.x, L.x, 0, right.y, up.y, L.y, 0, right.z, up.z, L.z, 0, -cx, -cy, -eyeZ, 1};
  Matrix4 proj;
  proj.m = {1 / radius, 0, 0, 0, 0, 1 / radius, 0, 0, 0, 0, 2 / depth, 0, 0, 0, -1, 1};
  out.viewProjection = proj * view;
  out.frustum = Frustum::fromViewProjection(out.viewProjection);
  out.lightDirection = L;
  out.texelSize = texel;
  out.valid = true;
  return out;
}

}  // namespace zuvo::render
