// The render module headless: what a frame gathers from the components, the
// counts it reports, screen rays through the main camera, and the scene look
// and quality switches across scene loads.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "platform/core/scene_manager.h"
#include "platform/math/mathf.h"
#include "platform/render/light_component.h"
#include "platform/render/render_api.h"
#include "platform/render/render_log.h"
#include "render_engine_support.h"

namespace zuvo::test {
namespace {

// Distance along the ray to a box (centre, half sizes), if it is hit.
std::optional<float> hitDistance(const render::Ray& ray, Vec3 center, Vec3 half) {
  // Slab test: each axis narrows the stretch of the ray that lies inside the box. `near` starts at
  // 0, so a box behind the origin ends with far < near and counts as missed, and an origin inside
  // the box gives 0. From z = -10 straight at a box of half size 0.5 at z = 0, the z axis gives
  // near 9.5 and far 10.5.
  float near = 0, far = std::numeric_limits<float>::max();
  for (int i = 0; i < 3; ++i) {
    const float o = ray.origin[i], d = ray.direction[i], lo = center[i] - half[i], hi = center[i] + half[i];
    // A ray parallel to this pair of faces can't be divided by d. It either stays between them for
    // its whole length, so the axis sets no limit, or it misses the box.
    if (std::fabs(d) < 1e-9f) {
      if (o < lo || o > hi) return std::nullopt;
      continue;
    }
    float t0 = (lo - o) / d, t1 = (hi - o) / d;
    // With a negative direction the high face is met first, so the two distances are put in order
    // before they narrow the stretch.
    if (t0 > t1) std::swap(t0, t1);
    near = std::max(near, t0);
    far = std::min(far, t1);
    if (near > far) return std::nullopt;
  }
  return near;
}

using RenderModuleTest = RenderEngineTest;

// --- rays through the main camera -------------------------------------------------

struct RayCase {
  // Compared by content with the name of the nearest box, so it must match an entry of `boxes`.
  const char* target;
  float x, y;  // render pixels, bottom-left origin
};

TEST_F(RenderModuleTest, ScreenRaysThroughTheMainCameraHitTheObjectDrawnThere) {
  camera("Main Camera", {0, 0, -10});
  const struct {
    const char* name;
    Vec3 position;
  } boxes[] = {{"Left", {-3, 0, 0}}, {"Right", {3, 0, 0}}, {"Up", {0, 3, 0}}, {"Down", {0, -3, 0}}};
  for (const auto& b : boxes) box(b.name, b.position);
  frame();

  // Where a 60-degree camera 10 m away shows each box, worked out by hand:
  // half height at 10 m = 10 tan 30 = 5.774 m; half width = that x 4/3.
  const float halfH = 10 * std::tan(30.0f * kDeg2Rad), halfW = halfH * kWidth / kHeight;
  // halfW is 5.774 x 640 / 480 = 7.698 m, so a box 3 m to the side lies 3 / 7.698 x 320 = 124.7
  // pixels from the centre: Left at x = 195.3, Right at 444.7. Up and Down lie the same 124.7
  // pixels away, at y = 364.7 and 115.3.
  const RayCase cases[] = {
      {"Left", kWidth * (0.5f - 3 / halfW * 0.5f), kHeight * 0.5f},
      {"Right", kWidth * (0.5f + 3 / halfW * 0.5f), kHeight * 0.5f},
      {"Up", kWidth * 0.5f, kHeight * (0.5f + 3 / halfH * 0.5f)},  // above the centre: larger y
      {"Down", kWidth * 0.5f, kHeight * (0.5f - 3 / halfH * 0.5f)},
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.target);
    const auto ray = render->screenPointToRay({c.x, c.y});
    ASSERT_TRUE(ray.has_value());
    const char* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    // Each box is tried and the smallest distance kept, so a ray with a mirrored axis shows up as
    // the wrong name and not just as a miss.
    for (const auto& b : boxes) {
      if (auto d = hitDistance(*ray, b.position, {0.5f, 0.5f, 0.5f}); d && *d < best) {
        best = *d;
        nearest = b.name;
      }
    }
    ASSERT_NE(nearest, nullptr) << "the ray hits nothing";
    EXPECT_STREQ(nearest, c.target);
  }
}

// Each step takes away the camera found before it, so the order of the steps matters. A disabled
// component and an inactive object are two separate ways to drop out, and both are tried.
TEST_F(RenderModuleTest, TheMainCameraIsTheFirstEnabledOneTaggedMainCamera) {
  EXPECT_FALSE(render->screenPointToRay({1, 1}).has_value()) << "no camera, no ray";
  // The last argument leaves the tag off, so an enabled camera exists and main() must still find
  // none.
  camera("Untagged", {0, 0, 0}, {}, false);
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* first = camera("First", {0, 0, 0});
  Camera* second = camera("Second", {0, 0, 0});
  EXPECT_EQ(Camera::main(), first);
  first->setEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  second->gameObject().setActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

// The test sets no cap itself: the one in force from the start halves 2560x1440 to 1280x720.
// Screen points then count in those render pixels and not in virtual screen pixels.
TEST_F(RenderModuleTest, ScreenPointsUseTheRenderSizeAfterTheCap) {
  Camera* cam = camera("Main Camera", {0, 0, -10});
  render->setVirtualScreenSize(2560, 1440);
  frame();  // the render size follows on the frame after a change
  EXPECT_EQ(render->renderSize(), (render::RenderSize{1280, 720}));
  EXPECT_EQ(graphics::screenWidth(), 1280);
  // The world origin is straight ahead of the camera, so it lands on the middle of the render
  // size, 1280 / 2 and 720 / 2. z is the distance from the camera, 10, and not a depth between 0
  // and 1.
  const Vec3 centre = cam->worldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(centre.x, 640, 1e-3);
  EXPECT_NEAR(centre.y, 360, 1e-3);
  EXPECT_NEAR(centre.z, 10, 1e-4);
}

// --- what a frame gathers and counts ---------------------------------------------------------

struct StatsCase {
  // Becomes the suffix of the test name, so it has to be unique in the list and made of letters,
  // digits and underscores.
  const char* name;
  int quality;
  // Runs after the camera and the sun exist and before the frame, so a case may change the main
  // camera as well as add objects.
  std::function<void(RenderEngineTest&)> build;
  int drawCalls, triangles;
};
// GoogleTest finds this by argument-dependent lookup. Without it a failing case would print its
// parameter as raw bytes.
void PrintTo(const StatsCase& c, std::ostream* os) { *os << c.name; }

class RenderStatsTest : public RenderEngineTest, public ::testing::WithParamInterface<StatsCase> {};

// Sky: 1 draw of 1 triangle. A box has 12 triangles; the shadow pass (quality
// 1, with a directional light) draws the casters once more. Equal meshes and
// materials share one instanced draw.
TEST_P(RenderStatsTest, CountsDrawCallsAndTriangles) {
  const StatsCase& c = GetParam();
  // Made before c.build(), because the culled layer case reaches it through Camera::main().
  camera("Main Camera", {0, 2, -10});
  GameObject* sun = engine.createObject("Sun");
  sun->transform().setLocalRotation(Euler(50, 30, 0));
  // The type stays at its default. The shadowed totals count on that default being a directional
  // light.
  sun->addComponent<Light>();
  render->setQualityLevel(c.quality);
  c.build(*this);
  frame();
  EXPECT_EQ(render->lastStats().drawCalls, c.drawCalls);
  EXPECT_EQ(render->lastStats().triangles, c.triangles);
}

// One shadowed box: sky, box and shadow make 3 draws and 1 + 12 + 12 = 25 triangles. At quality 0
// the shadow pass drops out, which leaves 2 draws and 13. Two equal boxes keep 3 draws but have 1
// + 24 + 24 = 49 triangles. Two colours split the visible draw in two, while the shadow pass still
// takes both boxes in one: 1 + 2 + 1 = 4 draws and the same 49.
INSTANTIATE_TEST_SUITE_P(
    Frames, RenderStatsTest,
    ::testing::Values(
        StatsCase{"sky_only", 1, [](RenderEngineTest&) {}, 1, 1},
        StatsCase{"one_box_shadowed", 1, [](RenderEngineTest& t) { t.box("A", {0, 0.5f, 0}); }, 3, 25},
        StatsCase{"one_box_unshadowed", 0, [](RenderEngineTest& t) { t.box("A", {0, 0.5f, 0}); }, 2, 13},
        StatsCase{"two_equal_boxes_instanced", 1,
                  [](RenderEngineTest& t) {
                    t.box("A", {-1, 0.5f, 0});
                    t.box("B", {1, 0.5f, 0});
                  },
                  3, 49},
        StatsCase{"two_colours_two_draws", 1,
                  [](RenderEngineTest& t) {
                    t.box("A", {-1, 0.5f, 0});
                    // The colour alone makes the materials unequal; the meshes stay the same.
                    t.box("B", {1, 0.5f, 0})->material().color = {0, 1, 0};
                  },
                  4, 49},
        StatsCase{"culled_layer_counts_nothing", 1,
                  [](RenderEngineTest& t) {
                    // Clears bit 12 and keeps the other layers. The box below sits on layer 12, so
                    // neither the visible pass nor the shadow pass counts it and the sky's single
                    // draw remains.
                    Camera::main()->cullingMask = ~(1 << 12);
                    t.box("Hidden", {0, 0.5f, 0}, {1, 1, 1}, 12);
                  },
                  1, 1},
        StatsCase{"disabled_renderer_counts_nothing", 1,
                  [](RenderEngineTest& t) { t.box("Off", {0, 0.5f, 0})->setEnabled(false); }, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderModuleTest, ADestroyedRendererLeavesTheFrameAtOnce) {
  camera("Main Camera", {0, 0, -10});
  MeshRenderer* a = box("A", {0, 0, 0});
  box("B", {1, 0, 0});
  frame();
  ASSERT_EQ(render->lastFrame().items.size(), 2u);
  // Takes the whole object, so `a` must not be used after this. The module isn't told by the test;
  // the next frame has to come out right by itself.
  engine.destroy(&a->gameObject());
  frame();
  EXPECT_EQ(render->lastFrame().items.size(), 1u);
}

TEST_F(RenderModuleTest, DrawItemsTakeTheWorldPoseLayerAndShadowFlags) {
  camera("Main Camera", {0, 0, -10});
  GameObject* parent = engine.createObject("Parent");
  parent->transform().setLocalPosition({1, 2, 3});
  parent->transform().setLocalScale({2, 1, 1});
  MeshRenderer* child = box("Child", {1, 0, 0}, {1, 1, 1}, 7);
  // With false the child keeps its local position and gets the parent's transform on top. Were its
  // world position kept instead, x would stay 1 and the check for 3 below would fail.
  child->gameObject().transform().setParent(&parent->transform(), false);
  // One flag is changed and the other left alone, so the checks below also show that
  // receiveShadows is on by default and that the two aren't mixed up.
  child->castShadows = false;
  frame();
  ASSERT_EQ(render->lastFrame().items.size(), 1u);
  const render::DrawItem& item = render->lastFrame().items[0];
  // Sending the local origin through the matrix yields its translation, which is where the box
  // stands in the world.
  const Vec3 p = item.world.transformPoint({0, 0, 0});
  EXPECT_NEAR(p.x, 3, 1e-5);  // 1 + 2 x 1 (the parent's scale applies to the child's offset)
  EXPECT_NEAR(p.y, 2, 1e-5);
  EXPECT_NEAR(p.z, 3, 1e-5);
  EXPECT_EQ(item.layer, 7);
  EXPECT_FALSE(item.castShadows);
  EXPECT_TRUE(item.receiveShadows);
}

TEST_F(RenderModuleTest, OnlyEightPointLightsNearestTheMainCameraLightTheFrame) {
  camera("Main Camera", {0, 0, 0});
  for (int i = 0; i < 12; ++i) {
    GameObject* o = engine.createObject("Point" + std::to_string(i));
    // z runs from 12 down to 1. Taking the first eight lights made would keep z = 12 to 5; keeping
    // the nearest gives 1 to 8, sorted from near to far, as the front and back checks demand.
    o->transform().setLocalPosition({0, 0, static_cast<float>(12 - i)});  // later ones are nearer
    o->addComponent<Light>()->type = LightType::Point;
  }
  frame();
  const auto& lights = render->lastFrame().pointLights;
  ASSERT_EQ(lights.size(), 8u);
  EXPECT_FLOAT_EQ(lights.front().position.z, 1);
  EXPECT_FLOAT_EQ(lights.back().position.z, 8);
}

// --- scene settings and quality ------------------------------------------------------------------

class RenderSceneTest : public RenderEngineTest {
 protected:
  // The registry has to be set first, since loadScene() looks the name up there. It takes both
  // scenes, so a test can call load() twice and move from one to the other.
  void load(const char* name) {
    engine.scenes().setRegistry({"render_pixels", "render_plain"});
    engine.scenes().loadScene(name);
    frame();  // activated at the end of this frame
    // The first frame that gathers the new scene, so lastFrame() describes it once load() returns.
    frame();
  }
};

TEST_F(RenderSceneTest, TheSceneSettingsSetTheLookAndTheLightComponentTheSun) {
  // Made before the load so that warnings about the settings are caught.
  LogCapture log;
  load("render_pixels");
  EXPECT_FALSE(log.contains("render:")) << "the fixture's settings are all valid";
  const render::FrameDescription& f = render->lastFrame();
  EXPECT_EQ(f.ambient, (Color{0.2f, 0.2f, 0.2f}));
  EXPECT_EQ(f.fog.mode, render::FogMode::Linear);
  EXPECT_FLOAT_EQ(f.fog.start, 60);
  EXPECT_FLOAT_EQ(f.fog.end, 120);
  EXPECT_EQ(f.sky.top, (Color{0.1f, 0.2f, 0.8f}));
  ASSERT_TRUE(f.sun.enabled);
  // The Sun object pitched 45 degrees down and turned 45 degrees right.
  EXPECT_NEAR(f.sun.direction.x, 0.5f, 1e-5);
  // Forward is (0, 0, 1). Pitching it down 45 degrees gives y = -0.7071 and leaves 0.7071 level;
  // turning that 45 degrees right splits it into x = z = 0.7071 x 0.7071 = 0.5.
  EXPECT_NEAR(f.sun.direction.y, -std::sqrt(0.5f), 1e-5);
  EXPECT_NEAR(f.sun.direction.z, 0.5f, 1e-5);
  ASSERT_EQ(f.cameras.size(), 2u);
  // The second camera clears depth but not colour, so its picture goes over the first one's. Its
  // mask admits layer 9 alone.
  EXPECT_EQ(f.cameras[1].clear, render::ClearMode::DepthOnly);
  EXPECT_EQ(f.cameras[1].cullingMask, 1u << 9);
  EXPECT_EQ(f.shadowCamera, 0);
  EXPECT_EQ(f.items.size(), 4u);  // ground, two boxes, the label
}

TEST_F(RenderSceneTest, AnOrthographicMainCameraGetsTheShadowsToo) {
  load("render_pixels");
  Camera* main = Camera::main();
  ASSERT_NE(main, nullptr);
  main->projection = CameraProjection::Orthographic;  // the stages' classic camera
  frame();
  // An index into the frame's cameras: the shadows still go with the first one after the switch of
  // projection.
  EXPECT_EQ(render->lastFrame().shadowCamera, 0);
}

TEST_F(RenderSceneTest, QualityStaysAcrossLoadsAndTheLookResets) {
  load("render_pixels");
  graphics::setQualityLevel(0);
  graphics::setAntialiasing(4);
  // Wider than the 640-pixel virtual screen, so the cap can be seen to survive the load while the
  // render size stays 640x480.
  graphics::setResolutionCap(800);
  // The second scene sets neither fog nor sun, so anything left over from the first would show in
  // the frame.
  load("render_plain");
  EXPECT_EQ(graphics::qualityLevel(), 0);
  EXPECT_EQ(graphics::antialiasing(), 4);
  EXPECT_EQ(graphics::resolutionCap(), 800);
  EXPECT_EQ(render->lastFrame().fog.mode, render::FogMode::Off);
  EXPECT_FALSE(render->lastFrame().sun.enabled) << "no Light and no sun setting";
  EXPECT_EQ(render->renderSize(), (render::RenderSize{640, 480}));
}

// The setters correct a value as they store it, so the getters return the allowed one straight
// away, with no frame in between.
TEST_F(RenderSceneTest, BadQualityValuesAreFixedWithAWarning) {
  LogCapture log;
  graphics::setAntialiasing(3);
  EXPECT_EQ(graphics::antialiasing(), 4);
  graphics::setQualityLevel(7);
  EXPECT_EQ(graphics::qualityLevel(), 1);
  EXPECT_TRUE(log.contains("antialiasing 3"));
}

TEST(RenderModuleLateTest, AModuleMadeAfterTheSceneTakesItsObjectsAndSettings) {
  // Uses its own engine because the fixture adds its render module in SetUp(), before a test can
  // load a scene.
  Engine engine;
  registerRenderComponents();
  engine.scenes().setSceneFolder(ZUVO_TEST_FIXTURES "/scenes");
  engine.scenes().setRegistry({"render_pixels"});
  engine.scenes().loadScene(0);
  engine.runFrame(16'667);
  RenderModuleConfig config;
  config.mode = RenderMode::Null;
  // The scene is already active here. The module has to pick up objects and settings that came
  // before it, and the counts below equal those of a normal load of the same scene.
  RenderModule& render = engine.addModule(RenderModule::create(engine, config));
  engine.runFrame(16'667);
  EXPECT_EQ(render.lastFrame().items.size(), 4u);
  EXPECT_EQ(render.lastFrame().cameras.size(), 2u);
  EXPECT_EQ(render.lastFrame().fog.mode, render::FogMode::Linear);
}

TEST_F(RenderModuleTest, BadCameraValuesFromCodeWarnOnceAndDrawWithDefaults) {
  // The record of warnings already given outlives an engine, so a line logged by an earlier test
  // could otherwise keep this one from appearing.
  render::resetWarnOnce();
  LogCapture log;
  Camera* cam = camera("Main Camera", {0, 0, -10});
  cam->fieldOfView = 0;
  cam->nearClipPlane = -1;
  // Three frames with the same bad values: a warning given per frame would make the count below 3.
  frame(3);
  int lines = 0;
  for (const std::string& l : log.lines) lines += l.find("bad fieldOfView") != std::string::npos;
  EXPECT_EQ(lines, 1);
  ASSERT_EQ(render->lastFrame().cameras.size(), 1u);
  EXPECT_EQ(render->lastFrame().cameras[0].fieldOfView, 60);
  EXPECT_GT(render->lastFrame().cameras[0].nearPlane, 0);
  // Asks the component whose field was set to 0, not the gathered frame, so a division by a zero
  // view size would show here.
  EXPECT_TRUE(std::isfinite(cam->screenPointToRay({10, 10}).direction.x));
}

TEST_F(RenderModuleTest, ScreenshotsNeedPixels) {
  LogCapture log;
  EXPECT_FALSE(render->saveScreenshot("/nonexistent/never.png"));
  EXPECT_FALSE(render->captureScreenshot("/nonexistent/never.png"));
  // The path can't be written either, so the log line is what shows that the missing pixels were
  // the reason.
  EXPECT_TRUE(log.contains("headless"));
  EXPECT_EQ(render->window(), nullptr);
}

}  // namespace
}  // namespace zuvo::test
