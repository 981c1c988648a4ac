/*
 * Derives a camera's matrices, axes and pixel rectangle from its description, then uses them to
 * convert between render pixels and world space. computeCameraView() comes first; the three
 * conversions read its viewport, matrices, position and forward axis together, so these must
 * belong to the same view.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/log.h"

namespace zuvo::render {
namespace {

Vec3 normalized(Vec3 v) {
  const float len = v.magnitude();
  return len > 1e-12f ? v / len : Vec3::forward();
}

// Column-major, with view z copied into w for the perspective divide. Depth n maps to -1 and f to
// 1: for n = 1 and f = 3, z = 3 gives (2 * 3 - 3) / 3 = 1.
Matrix4 perspectiveLH(float fovYRadians, float aspect, float n, float f) {
  const float t = std::tan(fovYRadians * 0.5f);
  Matrix4 p;
  p.m = {1 / (aspect * t), 0, 0, 0, 0, 1 / t, 0, 0, 0, 0, (f + n) / (f - n), 1, 0, 0, -2 * f * n / (f - n), 0};
  return p;
}

// Here w stays 1, so depth is linear and size does not change with distance.
Matrix4 orthographicLH(float halfW, float halfH, float n, float f) {
  Matrix4 p;
  p.m = {1 / halfW, 0, 0, 0, 0, 1 / halfH, 0, 0, 0, 0, 2 / (f - n), 0, 0, 0, -(f + n) / (f - n), 1};
  return p;
}

// A zero or NaN quaternion becomes identity, so the view matrix stays invertible.
Quat unit(Quat q) {
  const float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  if (!(len > 1e-12f)) return Quat::identity();
  return {q.x / len, q.y / len, q.z / len, q.w / len};
}

}  // namespace

PixelRect pixelViewport(const ViewportRect& r, int w, int h) {
  auto px = [](float v, int size) {
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::clamp(std::nearbyint(v * size), 0.0f, static_cast<float>(size)));
  };
  // Edges are rounded, not sizes, so neighbouring viewports meet without a gap: on 101 pixels, two
  // halves become 0..50 and 50..101.
  const int x0 = px(r.x, w), x1 = px(r.x + r.width, w);
  const int y0 = px(r.y, h), y1 = px(r.y + r.height, h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

CameraView computeCameraView(const CameraDesc& c, int renderWidth, int renderHeight) {
  CameraView v;
  v.viewport = pixelViewport(c.viewport, renderWidth, renderHeight);
  v.aspect = v.viewport.empty() ? 1.0f : static_cast<float>(v.viewport.width) / v.viewport.height;

  float n = c.nearPlane, f = c.farPlane, fov = c.fieldOfView, size = c.orthographicSize;
  // The negated comparisons reject NaN too. Near is repaired before far, whose test and fallback
  // both use it.
  if (!(n > 0)) {
    log::warn("render", "camera near plane must be positive; using 0.01");
    n = 0.01f;
  }
  if (!(f > n)) {
    log::warn("render", "camera far plane must lie beyond the near plane; using near + 1000");
    f = n + 1000;
  }
  if (!(fov >= 1 && fov <= 179)) {
    log::warn("render", "camera field of view outside 1..179 degrees; using 60");
    fov = 60;
  }
  if (!(size > 0)) {
    log::warn("render", "orthographic size must be positive; using 5");
    size = 5;
  }

  const Quat q = unit(c.rotation);
  v.position = c.position;
  v.forward = q * Vec3::forward();
  v.right = q * Vec3::right();
  v.up = q * Vec3::up();
  // The camera's pose without scale; its inverse maps world to view (left-handed, z forward).
  v.view = Matrix4::trs(c.position, q).inverse();
  v.orthographic = c.projection == Projection::Orthographic;
  v.projection = v.orthographic ? orthographicLH(size * v.aspect, size, n, f)
                                : perspectiveLH(fov * std::numbers::pi_v<float> / 180.0f, v.aspect, n, f);
  v.viewProjection = v.projection * v.view;
  v.inverseViewProjection = v.viewProjection.inverse();
  return v;
}

Ray screenPointToRay(const CameraView& v, Vec2 pixel) {
  const float w = static_cast<float>(std::max(1, v.viewport.width));
  const float h = static_cast<float>(std::max(1, v.viewport.height));
  const float nx = (pixel.x - v.viewport.x) / w * 2 - 1;
  const float ny = (pixel.y - v.viewport.y) / h * 2 - 1;
  // Unprojecting the pixel at both depth limits, -1 and 1, serves perspective and orthographic
  // cameras alike.
  const Vec3 nearPoint = v.inverseViewProjection.transformPerspective({nx, ny, -1});
  const Vec3 farPoint = v.inverseViewProjection.transformPerspective({nx, ny, 1});
  return {nearPoint, normalized(farPoint - nearPoint)};
}

Vec3 worldToScreenPoint(const CameraView& v, Vec3 world) {
  const auto& m = v.viewProjection.m;
  // The w of the projected point. Behind a perspective camera it is negative, which mirrors x and
  // y, so callers should check that the returned z is positive. A w near 0 yields the viewport
  // centre.
  const float cw = m[3] * world.x + m[7] * world.y + m[11] * world.z + m[15];
  const Vec3 clip = v.viewProjection.transformPoint(world);
  const float invW = std::fabs(cw) > 1e-12f ? 1 / cw : 0;
  const float nx = clip.x * invW, ny = clip.y * invW;
  return {v.viewport.x + (nx + 1) * 0.5f * v.viewport.width, v.viewport.y + (ny + 1) * 0.5f * v.viewport.height,
          Dot(world - v.position, v.forward)};
}

Vec3 screenToWorldPoint(const CameraView& v, Vec3 screen) {
  const Ray r = screenPointToRay(v, {screen.x, screen.y});
  // Move along the ray until the point lies `screen.z` in front of the camera.
  const float along = Dot(r.direction, v.forward);
  const float start = Dot(r.origin - v.position, v.forward);
  // The ray starts on the near plane and may be slanted, so depth is converted to ray length. With
  // near 0.3 and z = 5, the centre ray runs 4.7; one whose forward part is 0.5 runs 9.4.
  const float t = std::fabs(along) > 1e-9f ? (screen.z - start) / along : 0;
  return r.at(t);
}

}  // namespace zuvo::render
