// Camera conversions: bottom-left screen origin, viewports, both projections.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/render/camera.h"
#include "render_test_support.h"

namespace zuvo::render {
namespace {

constexpr int W = 800, H = 600;

// This is a turn about the y axis; h is half the angle in radians, as a quaternion needs.
Quat yaw(float degrees) {
  const float h = degrees * std::numbers::pi_v<float> / 360.0f;
  return {0, std::sin(h), 0, std::cos(h)};
}

void expectNear(Vec3 a, Vec3 b, float tol) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

// Slab test: distance along the ray to a box, or -1.
float hitDistance(const Ray& r, const Bounds& b) {
  // The range [lo, hi] is narrowed to the stretch inside each pair of faces, and the ray misses if
  // it becomes empty. Starting lo at 0 leaves out boxes behind the origin, and an origin inside
  // the box gives 0.
  float lo = 0, hi = 1e9f;
  for (int i = 0; i < 3; ++i) {
    // A zero component gives an infinite inverse. For an origin strictly between the two faces the
    // limits become minus and plus infinity, so that axis leaves the range unchanged.
    const float inv = 1 / r.direction[i];
    float t0 = (b.min()[i] - r.origin[i]) * inv, t1 = (b.max()[i] - r.origin[i]) * inv;
    // A ray going in the negative direction meets the max face first, so the two distances are put
    // in order.
    if (t0 > t1) std::swap(t0, t1);
    lo = std::max(lo, t0);
    hi = std::min(hi, t1);
  }
  return lo <= hi ? lo : -1;
}

TEST(Camera, ScreenPointsStartAtTheBottomLeft) {
  CameraDesc cam;
  cam.position = {1, 2, 3};
  const CameraView v = computeCameraView(cam, W, H);
  const Ray centre = screenPointToRay(v, {W / 2.0f, H / 2.0f});
  // The camera is moved but not turned, so the ray through the centre keeps the world's forward
  // direction.
  expectNear(centre.direction, Vec3::forward(), 1e-5f);
  const Ray lowerLeft = screenPointToRay(v, {0, 0});
  EXPECT_LT(lowerLeft.direction.x, 0);
  EXPECT_LT(lowerLeft.direction.y, 0) << "y = 0 is the bottom row";
  const Ray upperRight = screenPointToRay(v, {W, H});
  EXPECT_GT(upperRight.direction.x, 0);
  EXPECT_GT(upperRight.direction.y, 0);
  // The top edge of the view is half the field of view above the axis.
  const Ray top = screenPointToRay(v, {W / 2.0f, H});
  // The expected 30 degrees is half of a 60 degree default field of view, measured vertically.
  EXPECT_NEAR(std::atan2(top.direction.y, top.direction.z) * 180 / std::numbers::pi_v<float>, 30, 1e-3f);
}

TEST(Camera, WorldToScreenAndBackRoundTrips) {
  struct Case {
    const char* name;
    CameraDesc cam;
  };
  CameraDesc persp;
  // A moved and turned camera makes the round trip depend on both position and rotation.
  persp.position = {3, 1, -2};
  persp.rotation = yaw(30);
  CameraDesc ortho = persp;
  ortho.projection = Projection::Orthographic;
  ortho.orthographicSize = 4;
  CameraDesc corner = persp;
  // On the 800 x 600 screen this viewport is 400 x 300 pixels with its corner at (400, 150), so
  // the offset must be added one way and removed the other.
  corner.viewport = {0.5f, 0.25f, 0.5f, 0.5f};
  for (const Case& c : {Case{"perspective", persp}, Case{"orthographic", ortho}, Case{"viewport", corner}}) {
    SCOPED_TRACE(c.name);
    const CameraView v = computeCameraView(c.cam, W, H);
    // All three points lie in front of the turned camera, at depths of about 8.7, 4.6 and 20.6.
    for (Vec3 p : {Vec3{3, 1, 8}, Vec3{0, -2, 5}, Vec3{6, 4, 20}}) {
      const Vec3 s = worldToScreenPoint(v, p);
      // The screen point keeps its z, without which a pixel would name a whole ray and not one
      // world point.
      expectNear(screenToWorldPoint(v, s), p, 2e-3f);
      // A point right of and above another lands right of and above it on screen.
      const Vec3 moved = worldToScreenPoint(v, p + v.right * 0.5f + v.up * 0.5f);
      EXPECT_GT(moved.x, s.x);
      EXPECT_GT(moved.y, s.y);
    }
  }
}

TEST(Camera, ViewportCentreIsTheCameraAxisAndPixelsRoundHalfToEven) {
  CameraDesc cam;
  cam.viewport = {0.5f, 0.5f, 0.5f, 0.5f};
  const CameraView v = computeCameraView(cam, W, H);
  EXPECT_EQ(v.viewport, (PixelRect{400, 300, 400, 300}));
  // Screen points count from the corner of the whole screen, so the viewport's centre is 400 +
  // 200, 300 + 150.
  expectNear(screenPointToRay(v, {600, 450}).direction, Vec3::forward(), 1e-5f);
  // Half of 5 pixels is 2.5, which rounds to the even 2; rounding halves up would give 3.
  EXPECT_EQ(pixelViewport({0, 0, 0.5f, 1}, 5, 3), (PixelRect{0, 0, 2, 3}));  // 2.5 -> 2
  // Horizontally -1 to 4 is cut to 0 to 1, and vertically 0.5 to 1.5 is cut to 0.5 to 1, which
  // leaves 50 rows.
  EXPECT_EQ(pixelViewport({-1, 0.5f, 5, 1}, 100, 100), (PixelRect{0, 50, 100, 50})) << "clamped to the screen";
}

TEST(Camera, OrthographicRaysAreParallelAndSizeIsHalfTheHeight) {
  CameraDesc cam;
  cam.projection = Projection::Orthographic;
  cam.orthographicSize = 5;
  const CameraView v = computeCameraView(cam, W, H);
  const Ray top = screenPointToRay(v, {W / 2.0f, H});
  const Ray bottom = screenPointToRay(v, {W / 2.0f, 0});
  expectNear(top.direction, Vec3::forward(), 1e-5f);
  expectNear(bottom.direction, Vec3::forward(), 1e-5f);
  // A size of 5 reaches 5 above and 5 below the axis, so the origins are 10 apart.
  EXPECT_NEAR(top.origin.y - bottom.origin.y, 10, 1e-4f);
  // Half the width is the size times the aspect ratio: 5 * 800 / 600, about 6.67.
  EXPECT_NEAR(screenPointToRay(v, {W, H / 2.0f}).origin.x, 5.0f * W / H, 1e-4f);
}

TEST(Camera, ScreenPointRayHitsTheObjectDrawnThere) {
  CameraDesc cam;
  cam.position = {0, 3, -10};
  const CameraView v = computeCameraView(cam, W, H);
  // Each box is given as a centre and half sizes, so they span x from -4 to -2 and from 2 to 4,
  // and a ray to one centre misses the other.
  const Bounds boxes[2] = {{{-3, 0, 0}, {1, 1, 1}}, {{3, 0, 0}, {1, 1, 1}}};
  for (int i = 0; i < 2; ++i) {
    const Vec3 s = worldToScreenPoint(v, boxes[i].center);
    const Ray r = screenPointToRay(v, {s.x, s.y});
    EXPECT_GT(hitDistance(r, boxes[i]), 0);
    EXPECT_LT(hitDistance(r, boxes[1 - i]), 0);
  }
}

TEST(Camera, BadParametersAreFixedWithAWarning) {
  testing::LogCapture logs;
  CameraDesc cam;
  // The far plane lies behind the near one as well, so each of the three values needs its own
  // repair and warning.
  cam.nearPlane = -1;
  cam.farPlane = -5;
  cam.fieldOfView = 0;
  const CameraView v = computeCameraView(cam, W, H);
  EXPECT_TRUE(logs.contains("near plane"));
  EXPECT_TRUE(logs.contains("far plane"));
  EXPECT_TRUE(logs.contains("field of view"));
  const Ray r = screenPointToRay(v, {W / 2.0f, H / 2.0f});
  // The repaired camera must still give a usable ray, straight ahead through the centre.
  EXPECT_TRUE(std::isfinite(r.direction.z));
  EXPECT_NEAR(r.direction.z, 1, 1e-4f);
}

}  // namespace
}  // namespace zuvo::render
