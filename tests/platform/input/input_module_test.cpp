// The input module inside a running engine: scripted and SDL input reaching
// the game-facing reads in the right frame, and reads without a module.
#include "platform/input/input_module.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/core_test_support.h"
#include "platform/input/input_api.h"

namespace zuvo::test {
namespace {

// What game code saw of the input in one frame's Update.
struct Seen {
  bool keyDown = false, key = false, keyUp = false, submitDown = false;
  int touches = 0;
  // Means something only when touches is above zero; otherwise it keeps this default.
  TouchPhase phase = TouchPhase::Began;
  Vec2 mouse;
  bool mouseDown = false, mouseHeld = false, mouseUp = false;
  float horizontal = 0, horizontalRaw = 0;
};

class InputReader : public Component {
 public:
  void Update() override {
    Seen s;
    s.keyDown = input::getKeyDown(Key::Space);
    s.key = input::getKey(Key::Space);
    s.keyUp = input::getKeyUp(Key::Space);
    s.submitDown = input::getButtonDown("Submit");
    s.touches = input::touchCount();
    // Asks for finger 0 only if there is one, so a frame without touches keeps the default phase.
    if (s.touches > 0) s.phase = input::getTouch(0).phase;
    s.mouse = input::mousePosition();
    s.mouseDown = input::getMouseButtonDown(0);
    s.mouseHeld = input::getMouseButton(0);
    s.mouseUp = input::getMouseButtonUp(0);
    s.horizontal = input::getAxis("Horizontal");
    s.horizontalRaw = input::getAxisRaw("Horizontal");
    frames.push_back(s);
  }
  std::vector<Seen> frames;  // one per Update, from the first frame on
};

SDL_Event spaceKey(Uint32 type) {
  // All other fields are zero, so the event does not count as a key repeat.
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = SDL_SCANCODE_SPACE;
  return e;
}

class InputModuleTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The engine owns the module; this pointer is good only until another InputModule replaces it.
    module = &engine.addModule(std::make_unique<InputModule>(engine));
    // Created before the first frame, so frames[k - 1] holds what frame k saw.
    reader = engine.createObject("Reader")->addComponent<InputReader>();
  }
  InputModule* module = nullptr;
  InputReader* reader = nullptr;
};

TEST_F(InputModuleTest, AScriptedTapIsSeenInTheFramesItIsDue) {
  // Frame k runs at game time k/60: 0.05 s is frame 3, 0.1 s frame 6.
  InputScript script;
  script.events = {ScriptEvent::keyDown(0.05, Key::Space), ScriptEvent::touchDown(0.05, 0, {100, 200}),
                   ScriptEvent::keyUp(0.1, Key::Space), ScriptEvent::touchUp(0.1, 0)};
  module->playScript(script);
  frame(7);
  ASSERT_EQ(reader->frames.size(), 7u);

  struct Row {
    bool keyDown, key, keyUp;
    int touches;
    TouchPhase phase;
    bool mouseDown, mouseHeld, mouseUp;
  };
  // A press sets both "down" and "held" in frame 3. In frame 6 "held" is already false while "up"
  // is true, yet the finger still counts as a touch with phase Ended, and it is gone in frame 7.
  // The mouse columns follow the finger.
  const Row expected[] = {
      {false, false, false, 0, TouchPhase::Began, false, false, false},
      {false, false, false, 0, TouchPhase::Began, false, false, false},
      {true, true, false, 1, TouchPhase::Began, true, true, false},
      {false, true, false, 1, TouchPhase::Stationary, false, true, false},
      {false, true, false, 1, TouchPhase::Stationary, false, true, false},
      {false, false, true, 1, TouchPhase::Ended, false, false, true},
      {false, false, false, 0, TouchPhase::Began, false, false, false},
  };
  for (size_t i = 0; i < 7; ++i) {
    SCOPED_TRACE("frame " + std::to_string(i + 1));
    const Seen& s = reader->frames[i];
    const Row& r = expected[i];
    EXPECT_EQ(s.keyDown, r.keyDown);
    EXPECT_EQ(s.submitDown, r.keyDown);  // space is a Submit key
    EXPECT_EQ(s.key, r.key);
    EXPECT_EQ(s.keyUp, r.keyUp);
    EXPECT_EQ(s.touches, r.touches);
    // Without a finger there is no phase to compare; the rows carry Began as a filler.
    if (r.touches > 0) {
      EXPECT_EQ(s.phase, r.phase);
    }
    EXPECT_EQ(s.mouseDown, r.mouseDown);
    EXPECT_EQ(s.mouseHeld, r.mouseHeld);
    EXPECT_EQ(s.mouseUp, r.mouseUp);
  }
  EXPECT_EQ(reader->frames[2].mouse, (Vec2{100, 200}));  // the first finger drives the pointer
}

TEST_F(InputModuleTest, AScriptStartsWhenItIsHandedOver) {
  frame(30);  // half a second in
  InputScript script;
  script.events = {ScriptEvent::keyDown(0.05, Key::Space)};
  module->playScript(script);
  // Script times count from the handover: 0.5 s plus 0.05 s is frame 33, index 32. Counted from
  // the engine's start, the press would be overdue and show up in frame 31 already.
  frame(3);
  EXPECT_FALSE(reader->frames[31].keyDown);
  EXPECT_TRUE(reader->frames[32].keyDown);
}

TEST_F(InputModuleTest, KeyAxesEaseOnRealTimeAtTimeScaleZero) {
  Time::setTimeScale(0);
  InputScript script;
  script.events = {ScriptEvent::keyDown(0, Key::Right)};
  module->playScript(script);
  frame(20);
  // Sensitivity 3 per real second: 0.05 a frame, full after 20 frames.
  EXPECT_NEAR(reader->frames[0].horizontal, 0.05f, 1e-4f);
  // Ten frames at 0.05 each. With game time standing still, only real time can have moved the
  // axis.
  EXPECT_NEAR(reader->frames[9].horizontal, 0.5f, 1e-4f);
  EXPECT_NEAR(reader->frames[19].horizontal, 1.0f, 1e-4f);
  // The raw axis skips the easing and reads 1 in the very frame of the press.
  EXPECT_EQ(reader->frames[0].horizontalRaw, 1.0f);
}

TEST_F(InputModuleTest, SdlEventsAreSeenOnceInTheirFrame) {
  frame();
  // A main loop that polls SDL before running the frame.
  module->handleEvent(spaceKey(SDL_KEYDOWN));
  // Runs frames 2 and 3: the press handed over between frames shows as "down" in the first of them
  // and as plain "held" in the next.
  frame(2);
  EXPECT_TRUE(reader->frames[1].keyDown);
  EXPECT_FALSE(reader->frames[2].keyDown);
  EXPECT_TRUE(reader->frames[2].key);

  // A pump run inside the input phase: the release belongs to this very frame.
  module->setEventPump([this] {
    // The pump is called in later frames too, so the check on the frame number sends the release
    // just once.
    if (Time::frameCount() == 4) module->handleEvent(spaceKey(SDL_KEYUP));
  });
  frame(2);
  EXPECT_TRUE(reader->frames[3].keyUp);
  EXPECT_FALSE(reader->frames[3].key);
  // The pump is still installed in frame 5, but the release must not be reported again.
  EXPECT_FALSE(reader->frames[4].keyUp);
}

TEST_F(InputModuleTest, AMissingScriptFilePlaysNothing) {
  LogCapture logs;
  // A file that cannot be opened gives false and a log line, and no script is left playing.
  EXPECT_FALSE(module->playScriptFile("/nonexistent/zuvo-input.txt"));
  EXPECT_FALSE(logs.lines.empty());
  frame();
  EXPECT_FALSE(module->input().scriptPlaying());
}

TEST_F(InputModuleTest, AReplacedModuleIsTheOnlyOneThatRuns) {
  // Takes the place of the fixture's module, whose pointer must not be used after this line; the
  // script therefore goes to fresh.
  InputModule& fresh = engine.addModule(std::make_unique<InputModule>(engine));
  InputScript script;
  script.events = {ScriptEvent::keyDown(0, Key::Space)};
  fresh.playScript(script);
  frame(2);
  EXPECT_TRUE(reader->frames[0].keyDown);
  // The key stays held, but its press is reported in one frame only.
  EXPECT_FALSE(reader->frames[1].keyDown);
}

// A plain TEST without the fixture, since the fixture would bring an engine along.
TEST(InputApiWithoutModule, EveryReadIsZeroOrFalse) {
  LogCapture logs;
  // Shared by both situations below, so that a missing engine and a missing module have to give
  // the same idle values.
  auto expectIdle = [] {
    EXPECT_EQ(input::getAxis("Horizontal"), 0.0f);
    EXPECT_EQ(input::getAxisRaw("Vertical"), 0.0f);
    EXPECT_FALSE(input::getButton("Submit"));
    EXPECT_FALSE(input::getButtonDown("Cancel"));
    EXPECT_FALSE(input::getButtonUp("joystick 1 button 3"));
    EXPECT_FALSE(input::getKey(Key::Space));
    EXPECT_FALSE(input::getKeyDown(Key::Escape));
    EXPECT_FALSE(input::getKeyUp(Key::P));
    EXPECT_EQ(input::touchCount(), 0);
    // No finger is down, so index 0 is out of range; the read still returns a touch at the origin.
    EXPECT_EQ(input::getTouch(0).position, Vec2{});
    EXPECT_EQ(input::mousePosition(), Vec2{});
    EXPECT_FALSE(input::getMouseButton(0));
    EXPECT_FALSE(input::getMouseButtonDown(1));
    EXPECT_FALSE(input::getMouseButtonUp(2));
    EXPECT_EQ(input::screenWidth(), 0);
    EXPECT_EQ(input::screenHeight(), 0);
  };
  {
    SCOPED_TRACE("no engine");
    expectIdle();
  }
  {
    SCOPED_TRACE("an engine without an input module");
    Engine engine;
    // One frame runs first, so the reads are checked on an engine that has started working.
    engine.runFrame(16'667);
    expectIdle();
  }
  // A button number outside the known range also reads false, but unlike the reads above it is
  // expected to leave a log line.
  EXPECT_FALSE(input::getMouseButton(7));
  EXPECT_TRUE(logs.contains("mouse button 7"));
}

}  // namespace
}  // namespace zuvo::test
