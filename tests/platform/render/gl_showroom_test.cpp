// The showroom scene drawn offscreen at 1280x720, as its screenshot is
// taken: the culled crate is absent, the sky, the accented 3D text and the
// interface title are there. With ZUVO_SHOWROOM_PNG set, the frame is
// written to that file (docs/showroom.png is made this way).
#include <gtest/gtest.h>

#include <cstdlib>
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

class GlShowroomTest : public EngineTest {
 protected:
  static constexpr int kWidth = 1280, kHeight = 720;

  void SetUp() override {
    EngineTest::SetUp();
    registerRenderComponents();
    RenderModuleConfig config;
    config.mode = RenderMode::Offscreen;
    config.width = kWidth;
    config.height = kHeight;
    config.settings.antialiasing = 4;
    auto module = RenderModule::create(engine, config);
    ASSERT_NE(module, nullptr) << "no offscreen GL context";
    render = &engine.addModule(std::move(module));
    engine.scenes().setSceneFolder("");
    ASSERT_TRUE(engine.scenes().loadRegistry());
    engine.scenes().loadScene("showroom");
    frame(90);  // a second and a half: the sparks are flowing, the beacon has turned
  }

  // Pixels of the rectangle (fractions of the frame, from the bottom left) that pass `test`.
  template <typename F>
  int count(const render::Texture& image, float x0, float y0, float x1, float y1, F test) const {
    int n = 0;
    for (int y = static_cast<int>(y0 * kHeight); y < static_cast<int>(y1 * kHeight); ++y)
      for (int x = static_cast<int>(x0 * kWidth); x < static_cast<int>(x1 * kWidth); ++x) n += test(image.getPixel(x, y));
    return n;
  }

  RenderModule* render = nullptr;
};

TEST_F(GlShowroomTest, TheScreenshotShowsTheSceneAndNotTheCulledCrate) {
  TempFolder folder("showroom");
  const char* wanted = std::getenv("ZUVO_SHOWROOM_PNG");
  const std::string path = wanted && *wanted ? wanted : folder.file("showroom.png");
  ASSERT_TRUE(render->captureScreenshot(path)) << path;
  bool ok = false;
  const render::Texture shot = render::Texture::loadFile(path, &ok);
  ASSERT_TRUE(ok);
  ASSERT_EQ(shot.width(), kWidth);
  ASSERT_EQ(shot.height(), kHeight);

  const int magenta = count(shot, 0, 0, 1, 1, [](Color c) { return c.r > 0.8f && c.g < 0.3f && c.b > 0.8f; });
  EXPECT_EQ(magenta, 0) << "the crate on layer 12 is in no camera's mask";

  const Color sky = shot.getPixel(kWidth / 2, kHeight - 3);
  EXPECT_GT(sky.b, sky.r + 0.1f) << "blue sky at the top: " << render::testing::describe(sky);

  // The greeting's yellow glyphs above the car.
  const Vec3 greeting = Camera::main()->worldToScreenPoint({0, 5.3f, 4.6f});
  const float gy = greeting.y / kHeight;
  const int yellow = count(shot, 0.3f, gy - 0.05f, 0.7f, gy + 0.05f,
                           [](Color c) { return c.r > 0.8f && c.g > 0.7f && c.b < 0.5f; });
  EXPECT_GT(yellow, 500);

  // The interface title, white on its dark panel at the top left.
  const int white = count(shot, 0.0f, 0.85f, 0.3f, 1.0f, [](Color c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; });
  EXPECT_GT(white, 300);

  EXPECT_GT(render->lastStats().shadowDrawCalls, 0);
  EXPECT_EQ(render->settings().antialiasing, 4);
}

}  // namespace
}  // namespace zuvo::test
