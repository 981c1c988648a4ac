// The render module offscreen: a fixture scene loaded through the scene
// loader and drawn by GL, checked by pixels against what its settings,
// light and cameras predict (tolerance for rasterisation and 8-bit rounding).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/core/core_test_support.h"
#include "platform/core/scene_manager.h"
#include "platform/render/camera_component.h"
#include "platform/render/render_components.h"
#include "platform/render/render_module.h"
#include "render_test_support.h"
#include "support/temp_folder.h"

namespace zuvo::test {
namespace {

Color mix(Color a, Color b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1}; }
Color times(Color c, float k) { return {c.r * k, c.g * k, c.b * k, 1}; }

class GlRenderModuleTest : public EngineTest {
 protected:
  static constexpr int kWidth = 320, kHeight = 240;

  void SetUp() override {
    EngineTest::SetUp();
    registerRenderComponents();
    RenderModuleConfig config;
    config.mode = RenderMode::Offscreen;
    config.width = kWidth;
    config.height = kHeight;
    auto module = RenderModule::create(engine, config);
    ASSERT_NE(module, nullptr) << "no offscreen GL context";
    render = &engine.addModule(std::move(module));
    engine.scenes().setRegistry({"render_pixels"});
    engine.scenes().loadScene(0);
    frame(2);
    image = render->readFrame();
    ASSERT_EQ(image.width(), kWidth);
  }

  Vec3 screenOf(Vec3 world) const { return Camera::main()->worldToScreenPoint(world); }
  Color pixelAt(Vec3 world) const {
    const Vec3 s = screenOf(world);
    return image.getPixel(static_cast<int>(s.x), static_cast<int>(s.y));
  }
  // The sun's light on a lit surface of normal n: ambient + ndl (unshadowed).
  float lightOn(Vec3 n) const {
    const render::FrameDescription& f = render->lastFrame();
    const Vec3 toSun = -f.sun.direction / f.sun.direction.magnitude();
    return f.ambient.r + std::max(0.0f, Dot(n, toSun)) * f.sun.intensity;
  }
  // Pixels brighter than 0.9 in every channel around the label's middle.
  int whitePixelsNearLabel() const {
    int count = 0;
    for (int y = static_cast<int>(kHeight * 0.78f); y < static_cast<int>(kHeight * 0.92f); ++y)
      for (int x = static_cast<int>(kWidth * 0.3f); x < static_cast<int>(kWidth * 0.7f); ++x) {
        const Color c = image.getPixel(x, y);
        count += c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
      }
    return count;
  }

  RenderModule* render = nullptr;
  render::Texture image;
};

TEST_F(GlRenderModuleTest, TheSkyIsTheGradientOfTheSceneSettings) {
  const render::Sky& sky = render->lastFrame().sky;
  for (int y : {kHeight - 2, kHeight * 3 / 4}) {
    SCOPED_TRACE(y);
    const render::Ray ray = Camera::main()->screenPointToRay({kWidth / 2 + 0.5f, y + 0.5f});
    EXPECT_COLOR_NEAR(image.getPixel(kWidth / 2, y), mix(sky.horizon, sky.top, ray.direction.y), 0.03f);
  }
}

TEST_F(GlRenderModuleTest, TheLitBoxAndTheGroundShowTheSunAndTheShadow) {
  const Color box{0.8f, 0.2f, 0.2f}, ground{0.5f, 0.5f, 0.5f};
  EXPECT_COLOR_NEAR(pixelAt({-2, 1, -1.001f}), times(box, lightOn({0, 0, -1})), 0.04f);
  EXPECT_COLOR_NEAR(pixelAt({3.5f, 0, -3}), times(ground, lightOn({0, 1, 0})), 0.04f);
  // The box's shadow falls to its right and back (the sun travels +x, +z): only ambient there.
  EXPECT_COLOR_NEAR(pixelAt({-0.3f, 0, -0.2f}), times(ground, render->lastFrame().ambient.r), 0.04f);
}

TEST_F(GlRenderModuleTest, TheCulledLayerIsAbsentWithItsShadow) {
  // Where the magenta box on layer 12 would stand, the lit ground shows
  // through; behind it, where its shadow would fall, the ground is lit too.
  const Color lit = times({0.5f, 0.5f, 0.5f}, lightOn({0, 1, 0}));
  EXPECT_COLOR_NEAR(pixelAt({2.5f, 1, -1.001f}), lit, 0.04f);
  EXPECT_COLOR_NEAR(pixelAt({3.5f, 0, 1.8f}), lit, 0.04f);
  int magenta = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const Color c = image.getPixel(x, y);
      magenta += c.r > 0.8f && c.g < 0.3f && c.b > 0.8f;
    }
  EXPECT_EQ(magenta, 0);
}

TEST_F(GlRenderModuleTest, TheInterfaceCameraDrawsItsTextOverTheScene) {
  const Color skyBefore = image.getPixel(kWidth / 2, kHeight - 2);
  EXPECT_GT(whitePixelsNearLabel(), 40) << "the label's glyphs";
  engine.find("Camera_GUI")->getComponent<Camera>()->setEnabled(false);
  frame();
  image = render->readFrame();
  EXPECT_EQ(whitePixelsNearLabel(), 0) << "only the interface camera draws layer 9";
  EXPECT_COLOR_NEAR(image.getPixel(kWidth / 2, kHeight - 2), skyBefore, 0.01f)
      << "the interface camera clears depth only";
}

TEST_F(GlRenderModuleTest, CapturedScreenshotsAreThePngOfTheCurrentState) {
  TempFolder folder("shot");
  const std::string path = folder.file("frame.png");
  ASSERT_TRUE(render->captureScreenshot(path));
  bool ok = false;
  const render::Texture shot = render::Texture::loadFile(path, &ok);
  ASSERT_TRUE(ok);
  ASSERT_EQ(shot.width(), kWidth);
  ASSERT_EQ(shot.height(), kHeight);
  for (auto [x, y] : {std::pair{kWidth / 2, kHeight - 2}, std::pair{10, 10}, std::pair{kWidth / 2, kHeight / 2}})
    EXPECT_COLOR_NEAR(shot.getPixel(x, y), image.getPixel(x, y), 0.01f) << x << ", " << y;
}

TEST_F(GlRenderModuleTest, AntialiasingSwitchesAtRunTime) {
  render->setAntialiasing(4);
  frame();
  EXPECT_EQ(render->settings().antialiasing, 4);
  EXPECT_EQ(render->readFrame().width(), kWidth);
  render->setResolutionCap(160);
  frame();
  EXPECT_EQ(render->renderSize(), (render::RenderSize{160, 120}));
}

}  // namespace
}  // namespace zuvo::test
