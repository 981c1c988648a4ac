// The null renderer: frustum visibility per camera, batching counts and the
// shadow pass, all without GL.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/render/null_renderer.h"
#include "platform/render/render_log.h"
#include "platform/render/primitive_meshes.h"
#include "platform/render/shadow_fit.h"
#include "render_test_support.h"

namespace zuvo::render {
namespace {

// A quaternion stores the half angle, hence the division by 360 and not 180. For 180 degrees h is
// pi / 2, giving (0, 1, 0, 0) up to rounding, a half turn about the y axis.
Quat yaw(float degrees) {
  const float h = degrees * std::numbers::pi_v<float> / 360.0f;
  return {0, std::sin(h), 0, std::cos(h)};
}

// Members are built in declaration order: resources must come before box, which is created in it,
// and before renderer, which is constructed with it. Quality level 0 keeps the shadow pass out of
// the counts until a test raises it.
class NullRendererTest : public ::testing::Test {
 protected:
  NullRendererTest() : renderer(resources, 1280, 720, unshadowed()) {}
  // Static because the constructor's initialiser list calls it before the fixture is fully built;
  // it touches no members.
  static RenderSettings unshadowed() {
    RenderSettings s;
    s.qualityLevel = 0;
    return s;
  }
  DrawItem boxAt(Vec3 p, int layer = 0, Material m = Material::lit()) {
    DrawItem it;
    it.mesh = box;
    it.world = Matrix4::trs(p, {});
    it.layer = layer;
    it.material = m;
    return it;
  }
  RenderResources resources;
  MeshHandle box = resources.createMesh(primitives::box());
  NullRenderer renderer;
};

TEST_F(NullRendererTest, VisibilityFollowsTheFrustumOfEachCamera) {
  struct Case {
    const char* name;
    Vec3 position;
    bool visible;
  };
  // The edge cases test the box's extent and not just its centre. At z 100.3 the centre is past
  // the far plane at 100, so the box counts as visible only because its near side reaches back
  // across it.
  const Case cases[] = {{"ahead", {0, 0, 10}, true},
                        {"behind", {0, 0, -10}, false},
                        {"far left, outside the view", {-30, 0, 10}, false},
                        {"touching the left edge", {-11.2f, 0, 10}, true},
                        {"beyond the far plane", {0, 0, 120}, false},
                        {"straddling the far plane", {0, 0, 100.3f}, true},
                        {"closer than the near plane", {0, 0, -0.6f}, false}};
  FrameDescription f;
  CameraDesc cam;
  cam.farPlane = 100;
  f.cameras.push_back(cam);
  // Items are added in case order, so result index i belongs to cases[i].
  for (const Case& c : cases) f.items.push_back(boxAt(c.position));
  const FrameResult r = renderer.render(f);
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(r.visible(i), cases[i].visible) << cases[i].name;
}

TEST_F(NullRendererTest, EachCameraSetsItsOwnBitAndRespectsItsMaskAndState) {
  FrameDescription f;
  CameraDesc forward;
  CameraDesc backward;
  backward.rotation = yaw(180);
  // Bit n of the mask stands for layer n, so this camera sees layer 3 and nothing else.
  backward.cullingMask = 1u << 3;
  CameraDesc off;
  // This camera looks the same way as the forward one, so if it were not skipped it would add bit
  // 2 (value 4) to the first and last items.
  off.enabled = false;
  f.cameras = {forward, backward, off};
  f.items = {boxAt({0, 0, 10}), boxAt({0, 0, -10}, 3), boxAt({0, 0, -10}, 0), boxAt({0, 0, 10}, 3)};
  const FrameResult r = renderer.render(f);
  // Camera i sets bit i, so 1 means the forward camera alone and 2 the backward one alone.
  EXPECT_EQ(r.visibleCameras[0], 1u);
  EXPECT_EQ(r.visibleCameras[1], 2u);
  EXPECT_EQ(r.visibleCameras[2], 0u) << "layer 0 is outside the backward camera's mask";
  EXPECT_EQ(r.visibleCameras[3], 1u);
  EXPECT_EQ(r.stats.visibleItems, 3);
}

TEST_F(NullRendererTest, ExplicitBoundsOverrideTheMeshBox) {
  FrameDescription f;
  f.cameras.emplace_back();
  DrawItem farAway = boxAt({0, 0, -50});
  // The mesh sits 50 units behind the camera while the given bounds lie 10 units ahead, so the
  // item is visible only if culling uses the bounds.
  farAway.worldBounds = Bounds{{0, 0, 10}, {1, 1, 1}};
  f.items.push_back(farAway);
  EXPECT_TRUE(renderer.render(f).visible(0));
}

TEST_F(NullRendererTest, MissingMeshesAndBadLayersAreSkippedWithAWarning) {
  testing::LogCapture logs;
  // These warnings are logged once and then suppressed, so the record is cleared first in case an
  // earlier test already triggered them.
  resetWarnOnce();
  FrameDescription f;
  f.cameras.emplace_back();
  DrawItem stale = boxAt({0, 0, 10});
  // Creating and then destroying a mesh gives a handle that was once valid, as when an item
  // outlives its mesh.
  stale.mesh = resources.createMesh(primitives::box());
  resources.destroyMesh(stale.mesh);
  // Layer 40 has no bit in a 32-bit culling mask. The good box comes last to show that skipped
  // items neither stop the frame nor shift the indices of later results.
  f.items = {stale, boxAt({0, 0, 10}, 40), boxAt({0, 0, 10})};
  const FrameResult r = renderer.render(f);
  EXPECT_FALSE(r.visible(0));
  EXPECT_FALSE(r.visible(1));
  EXPECT_TRUE(r.visible(2));
  EXPECT_TRUE(logs.contains("missing mesh"));
  EXPECT_TRUE(logs.contains("outside 0..31"));
}

TEST_F(NullRendererTest, SameMeshAndMaterialShareOneDrawCall) {
  struct Case {
    const char* name;
    int boxes;
    int colours;  // distinct opaque materials
    bool transparent;
    int drawCalls;
  };
  const Case cases[] = {{"one material", 100, 1, false, 1},
                        {"three materials", 90, 3, false, 3},
                        {"transparent are drawn one by one", 20, 1, true, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FrameDescription f;
    CameraDesc cam;
    // A sky clear costs a draw call of its own, so a solid colour keeps the count to the boxes
    // alone.
    cam.clear = ClearMode::SolidColor;
    f.cameras.push_back(cam);
    for (int i = 0; i < c.boxes; ++i) {
      Material m = c.transparent ? Material::transparent({1, 1, 1, 0.5f}) : Material::lit();
      // With three colours red cycles through 0, 1/3 and 2/3, making three distinct materials.
      // With one colour it stays 0 and all the boxes match.
      m.color.r = static_cast<float>(i % c.colours) / c.colours;
      // Ten boxes per row, with integer division picking the row, so 100 boxes fill x and y from
      // -5 to 4. They all have to be in view, since the triangle check counts 12 for each box.
      f.items.push_back(boxAt({static_cast<float>(i % 10) - 5, static_cast<float>(i / 10) - 5, 30}, 0, m));
    }
    const FrameStats s = renderer.render(f).stats;
    EXPECT_EQ(s.drawCalls, c.drawCalls);
    EXPECT_EQ(s.triangles, c.boxes * 12);
  }
}

TEST_F(NullRendererTest, SkyAndShadowPassAreCountedOnlyWhenUsed) {
  FrameDescription f;
  f.cameras.emplace_back();  // sky clear
  f.items = {boxAt({0, 0, 10}), boxAt({2, 0, 10})};
  FrameStats s = renderer.render(f).stats;
  EXPECT_EQ(s.drawCalls, 2);  // sky + one batch
  EXPECT_EQ(s.shadowDrawCalls, 0);

  RenderSettings shadowed;
  shadowed.qualityLevel = 1;
  renderer.setSettings(shadowed);
  s = renderer.render(f).stats;
  EXPECT_EQ(s.shadowDrawCalls, 1);
  // Both boxes cast shadows, 2 x 12 triangles in a single batch. That batch also raises drawCalls
  // from 2 to 3, so the total includes the shadow pass.
  EXPECT_EQ(s.shadowTriangles, 24);
  EXPECT_EQ(s.drawCalls, 3);

  f.items[1].castShadows = false;
  f.sun.shadows = true;
  EXPECT_EQ(renderer.render(f).stats.shadowTriangles, 12);
  f.sun.enabled = false;
  EXPECT_EQ(renderer.render(f).stats.shadowDrawCalls, 0);
}

TEST_F(NullRendererTest, RenderSizeFollowsTheCapOnTheNextFrame) {
  EXPECT_EQ(renderer.renderSize(), (RenderSize{1280, 720}));
  renderer.setScreenSize(2560, 1441);
  EXPECT_EQ(renderer.renderSize(), (RenderSize{1280, 720})) << "unchanged until a frame is drawn";
  // A frame with no cameras or items is enough to apply the new size. The cap works on the longer
  // side: 2560 is halved to 1280 and 1441 becomes 720.5, reported as 720.
  renderer.render({});
  EXPECT_EQ(renderer.renderSize(), (RenderSize{1280, 720}));
  renderer.setScreenSize(640, 2000);
  renderer.render({});
  // The height is now the longer side. The factor is 1280 / 2000 = 0.64, so the width is 640 x
  // 0.64 = 409.6, rounded to 410.
  EXPECT_EQ(renderer.renderSize(), (RenderSize{410, 1280}));
}

TEST(ShadowFit, CoversTheViewSliceAndKeepsItsSizeAsTheCameraTurns) {
  CameraDesc cam;
  cam.position = {10, 2, -4};
  cam.farPlane = 500;
  float firstTexel = 0;
  for (float heading : {0.0f, 37.0f, 90.0f, 200.0f}) {
    SCOPED_TRACE(heading);
    cam.rotation = yaw(heading);
    const CameraView v = computeCameraView(cam, 1280, 720);
    const ShadowProjection s = fitDirectionalShadow(v, cam, {0.3f, -1, 0.5f}, 60, 2048);
    ASSERT_TRUE(s.valid);
    // Zero marks that no size is stored yet, so the first heading sets the reference for the rest.
    // A texel size that changed as the camera turned would make shadow edges shimmer.
    if (firstTexel == 0) firstTexel = s.texelSize;
    EXPECT_FLOAT_EQ(s.texelSize, firstTexel);
    // Points in the view up to the shadow distance fall inside the light's box.
    for (Vec2 px : {Vec2{0, 0}, Vec2{1280, 720}, Vec2{640, 360}, Vec2{0, 720}})
      for (float depth : {0.3f, 30.0f, 60.0f}) {
        const Vec3 p = screenToWorldPoint(v, {px.x, px.y, depth});
        const Vec3 c = s.viewProjection.transformPoint(p);
        // The light's projection maps its box to -1..1 on each axis, so a larger value means a
        // visible point would fall outside the shadow map.
        EXPECT_LE(std::fabs(c.x), 1.0f);
        EXPECT_LE(std::fabs(c.y), 1.0f);
        EXPECT_LE(std::fabs(c.z), 1.0f);
      }
  }
  CameraDesc any;
  // A zero vector gives the light no direction to look along, so the fit must report failure
  // through valid and not return a usable matrix.
  EXPECT_FALSE(fitDirectionalShadow(computeCameraView(any, 10, 10), any, {0, 0, 0}, 60, 1024).valid);
}

}  // namespace
}  // namespace zuvo::render
