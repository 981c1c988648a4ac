// The showroom scene, which shows every rendering feature at once: it loads
// without a single load error, and headless its frame holds what it promises.
#include <gtest/gtest.h>

#include "platform/core/scene_loader.h"
#include "platform/core/scene_manager.h"
#include "platform/io/files.h"
#include "platform/render/renderer_component.h"
#include "platform/render/text_mesh_component.h"
#include "render_engine_support.h"

namespace zuvo::test {
namespace {

class ShowroomTest : public RenderEngineTest {
 protected:
  void SetUp() override {
    RenderEngineTest::SetUp();
    engine.scenes().setSceneFolder("");  // the game's own scenes
    ASSERT_TRUE(engine.scenes().loadRegistry());
    ASSERT_TRUE(engine.scenes().indexOf("showroom").has_value()) << "showroom is not in scenes.json";
  }
  // Returns a value, so it can't use ASSERT_*, which works only in void functions. A missing
  // object is recorded as a failure and then counts as not visible, so a check for "not visible"
  // can't pass just because a name was misspelt.
  bool visible(const char* name) {
    GameObject* o = engine.find(name);
    EXPECT_NE(o, nullptr) << name;
    // Looks for the base class, so the same helper serves meshes and texts.
    const Renderer* r = o ? o->getComponent<Renderer>() : nullptr;
    return r && r->isVisible();
  }
};

TEST_F(ShowroomTest, LoadsWithoutLoadErrors) {
  // Parses and builds by hand instead of calling loadScene(), because that gives access to the
  // error list. Both steps add to the same list, and each entry becomes a failure of its own.
  auto text = readFile(assetRoot() + "/scenes/showroom.json");
  ASSERT_TRUE(text.has_value());
  std::vector<std::string> errors;
  auto parsed = parseSceneText(*text, "showroom.json", errors);
  ASSERT_NE(parsed, nullptr);
  buildSceneObjects(engine, *parsed, errors);
  for (const std::string& e : errors) ADD_FAILURE() << e;
}

TEST_F(ShowroomTest, HeadlessFramesHoldEveryFeature) {
  LogCapture log;
  engine.scenes().loadScene("showroom");
  // More than the load needs: the particle system has to have over 30 particles alive by the time
  // the frame is checked.
  frame(60);
  // rfind() from position 0 is a test for a prefix. Lines about activation are expected; any other
  // line fails.
  for (const std::string& l : log.lines)
    EXPECT_EQ(l.rfind("scene: activated", 0), 0u) << "unexpected log line: " << l;

  const render::FrameDescription& f = render->lastFrame();
  EXPECT_EQ(f.fog.mode, render::FogMode::ExponentialSquared);
  EXPECT_TRUE(f.sun.enabled);
  EXPECT_EQ(f.pointLights.size(), 1u);
  ASSERT_EQ(f.cameras.size(), 2u);
  EXPECT_EQ(f.cameras[1].projection, render::Projection::Orthographic);
  EXPECT_EQ(f.cameras[1].clear, render::ClearMode::DepthOnly);
  ASSERT_EQ(f.particles.size(), 1u);
  EXPECT_GT(f.particles[0].particles.size(), 30u);
  EXPECT_EQ(f.lines.size(), 1u);

  for (const char* name : {"Ground", "Platform", "Car", "Sphere", "Capsule", "Cylinder", "Ramp", "Glass Cube",
                           "Hall", "Blue Lamp", "Bar", "Greeting", "Panel", "Title", "Subtitle"})
    EXPECT_TRUE(visible(name)) << name;
  // The crate exists and has a renderer, or visible() would have recorded a failure; the cameras'
  // masks are what hide it.
  EXPECT_FALSE(visible("Hidden Crate")) << "its layer is in no camera's mask";

  const TextMesh* greeting = engine.find("Greeting")->getComponent<TextMesh>();
  EXPECT_EQ(greeting->missingGlyphs(), 0) << "every accented glyph is in the font";

  const render::FrameStats& s = render->lastStats();
  EXPECT_GT(s.shadowDrawCalls, 0);
  EXPECT_GT(s.drawCalls, 20);
  EXPECT_GT(s.triangles, 2000);
}

TEST_F(ShowroomTest, TheBeaconBarTurns) {
  engine.scenes().loadScene("showroom");
  // Activates the scene, so the bar can't be looked up before this frame.
  frame();
  Transform& bar = engine.find("Bar")->transform();
  frame(30);  // half a second of the two-second turn
  // Half a second of two is a quarter turn, 360 / 4 = 90 degrees. One frame turns the bar by 3
  // degrees, so a tolerance of 1 still catches a turn that is a frame early or late.
  EXPECT_NEAR(EulerAngles(bar.localRotation()).y, 90, 1);
}

}  // namespace
}  // namespace zuvo::test
