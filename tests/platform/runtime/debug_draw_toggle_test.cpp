// The F3 debug view: which events flip it, and that while on every frame
// hands the physics and navigation lines to the renderer (drawn on top),
// while off none.
#include "platform/runtime/debug_draw_toggle.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/navigation/nav_engine_test.h"
#include "platform/render/camera_component.h"
#include "platform/render/render_module.h"

namespace zuvo::test {
namespace {

// Builds the SDL key events that drive the debug view's toggle, with no window or event queue
// involved. The first test sends a sequence of events to a bare DebugDrawToggle and follows its
// state. The frame tests install a toggle on a headless render module, flip it with the same kind
// of event, and compare the lines recorded for the last frame with what physics and navigation
// report.
SDL_Event keyEvent(Uint32 type, SDL_Scancode key, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = key;
  e.key.repeat = repeat;
  return e;
}

// The cases share one toggle and run in order, so onAfter is the state accumulated so far. The
// repeat, the release, the other key and the click expect true because they must leave the first
// press standing.
TEST(DebugDrawToggle, OnlyAFreshF3PressFlipsIt) {
  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  const struct Case {
    const char* what;
    SDL_Event event;
    bool onAfter;
  } cases[] = {
      {"F3 pressed", keyEvent(SDL_KEYDOWN, SDL_SCANCODE_F3), true},
      {"F3 held (repeat)", keyEvent(SDL_KEYDOWN, SDL_SCANCODE_F3, 1), true},
      {"F3 released", keyEvent(SDL_KEYUP, SDL_SCANCODE_F3), true},
      {"another key", keyEvent(SDL_KEYDOWN, SDL_SCANCODE_F4), true},
      {"a click", click, true},
      {"F3 pressed again", keyEvent(SDL_KEYDOWN, SDL_SCANCODE_F3), false},
      {"F3 released again", keyEvent(SDL_KEYUP, SDL_SCANCODE_F3), false},
  };
  DebugDrawToggle toggle;
  EXPECT_FALSE(toggle.on()) << "off at start";
  for (const Case& c : cases) {
    toggle.handleEvent(c.event);
    EXPECT_EQ(toggle.on(), c.onAfter) << c.what;
  }
}

// A floor with a navigation mesh, a falling box and a camera over them, on
// the headless renderer.
class DebugDrawFrames : public NavEngineTest {
 protected:
  // The base set-up comes first because it prepares the engine used here, and the render module
  // must be added before installDebugDraw can be given it.
  void SetUp() override {
    NavEngineTest::SetUp();
    RenderModuleConfig config;
    config.mode = RenderMode::Null;
    auto module = RenderModule::create(engine, config);
    ASSERT_NE(module, nullptr);
    render = &engine.addModule(std::move(module));
    floor(20);
    box("Crate", {0, 3, 0});
    GameObject* cam = engine.createObject("Camera");
    cam->setTag("MainCamera");
    cam->transform().setPosition({0, 8, -15});
    cam->transform().lookAt({0, 0, 0});
    cam->addComponent<Camera>();
    // Keeping the returned toggle lets the test hand it events directly.
    toggle = installDebugDraw(*render);
  }

  void pressF3() { toggle->handleEvent(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_F3)); }
  const std::vector<render::DebugLine>& drawnLines() const { return render->lastFrame().debugLines; }

  RenderModule* render = nullptr;
  std::shared_ptr<DebugDrawToggle> toggle;
};

TEST_F(DebugDrawFrames, WhileOnEveryFrameDrawsThePhysicsAndNavigationLines) {
  frame();
  EXPECT_TRUE(drawnLines().empty()) << "off: no lines";
  // The baseline with the view off, against which the extra line batch is measured.
  const int drawCallsOff = render->lastStats().drawCalls;

  pressF3();
  for (int i = 0; i < 3; ++i) {
    frame();
    // Both counts are asked for again after each frame, since the crate is falling and the physics
    // lines may differ from one frame to the next.
    const size_t physicsLines = Physics::debugLines().size();
    const size_t navLines = Navigation::debugLines().size();
    ASSERT_GT(physicsLines, 0u);
    ASSERT_GT(navLines, 0u);
    EXPECT_EQ(drawnLines().size(), physicsLines + navLines) << "frame " << i;
    EXPECT_TRUE(render->lastFrame().debugLinesOnTop);
    EXPECT_EQ(render->lastStats().drawCalls, drawCallsOff + 1) << "one line batch for the one camera";
  }
  // The physics lines come first, then the navigation edges in their colours.
  const render::DebugLine& last = drawnLines().back();
  EXPECT_TRUE(last.color == Color(1, 0.5f, 0) || last.color == Color(0.2f, 0.6f, 1));

  pressF3();
  frame();
  EXPECT_TRUE(drawnLines().empty()) << "off again";
  // Back at the baseline, so switching off leaves no empty batch behind.
  EXPECT_EQ(render->lastStats().drawCalls, drawCallsOff);
}

}  // namespace
}  // namespace zuvo::test
