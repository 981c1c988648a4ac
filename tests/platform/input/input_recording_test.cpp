// Recording the input snapshot's changes and playing them back: the game
// sees the same input in the same frames, whatever fed it (SDL events, a
// script, changes between frames), and nothing live gets in during playback.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/core_test_support.h"
#include "platform/input/input_api.h"
#include "platform/input/input_module.h"

namespace zuvo::test {
namespace {

// What game code read of the input in one frame.
struct RecordedSeen {
  bool space = false, spaceDown = false, left = false;
  int touches = 0;
  Vec2 mouse{};
  bool mouseDown = false, mouseHeld = false, rightButton = false;
  float horizontal = 0, vertical = 0;
  int width = 0;
  bool operator==(const RecordedSeen&) const = default;
};

class RecordingReader : public Component {
 public:
  void Update() override {
    RecordedSeen s;
    s.space = input::getKey(Key::Space);
    s.spaceDown = input::getKeyDown(Key::Space);
    s.left = input::getKey(Key::Left);
    s.touches = input::touchCount();
    s.mouse = input::mousePosition();
    s.mouseDown = input::getMouseButtonDown(0);
    s.mouseHeld = input::getMouseButton(0);
    s.rightButton = input::getMouseButton(1);
    s.horizontal = input::getAxis("Horizontal");
    s.vertical = input::getAxis("Vertical");
    s.width = input::screenWidth();
    frames.push_back(s);
  }
  std::vector<RecordedSeen> frames;
};

class RecordingTape : public InputRecorder, public InputPlayback {
 public:
  void record(const TimedInputEvent& e) override { events.push_back(e); }
  // Plays the tape `offset` frames after it was made.
  std::span<const TimedInputEvent> eventsFor(std::uint64_t frame, bool beforeFrame) override {
    picked.clear();
    for (const TimedInputEvent& e : events)
      if (e.frame + offset == frame && e.beforeFrame == beforeFrame) picked.push_back(e);
    return picked;
  }
  std::vector<TimedInputEvent> events, picked;
  std::uint64_t offset = 0;
};

SDL_Event recordingKey(Uint32 type, SDL_Scancode code) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  return e;
}

SDL_Event recordingMouse(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

class InputRecordingTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    module = &engine.addModule(std::make_unique<InputModule>(engine));
    reader = engine.createObject("RecordingReader")->addComponent<RecordingReader>();
  }

  // A session that leaves everything released: SDL keys and mouse between
  // frames, a script with touches, keys and an axis, a resize.
  void play(int frames) {
    InputScript script;
    // The first frame's tap puts the pointer where it was in every session.
    script.events = {ScriptEvent::touchDown(0, 5, {1, 1}),                ScriptEvent::touchUp(0, 5),
                     ScriptEvent::keyDown(0.05, Key::Left),       ScriptEvent::touchDown(0.1, 0, {10, 20}),
                     ScriptEvent::touchDown(0.1, 1, {30, 40}),    ScriptEvent::touchMove(0.15, 0, {12, 22}),
                     ScriptEvent::touchUp(0.2, 0),                ScriptEvent::touchUp(0.2, 1),
                     ScriptEvent::axisValue(0.25, "Vertical", 0.5f), ScriptEvent::keyUp(0.3, Key::Left),
                     ScriptEvent::axisValue(0.35, "Vertical", 0)};
    module->playScript(script);
    for (int i = 0; i < frames; ++i) {
      if (i == 2) module->handleEvent(recordingKey(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
      if (i == 4) module->handleEvent(recordingKey(SDL_KEYUP, SDL_SCANCODE_SPACE));
      if (i == 6) module->handleEvent(recordingMouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 100));
      if (i == 8) module->handleEvent(recordingMouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 100, 100));
      if (i == 10) module->setScreenSize(800, 600);  // between frames
      if (i == 12) module->setScreenSize(1280, 720);
      frame();
    }
  }

  InputModule* module = nullptr;
  RecordingReader* reader = nullptr;
};

TEST_F(InputRecordingTest, PlaybackShowsTheGameTheRecordedInputFrameByFrame) {
  constexpr int kFrames = 60;  // long enough for the key axis to settle back to 0
  RecordingTape tape;
  module->setRecorder(&tape);
  play(kFrames);
  module->setRecorder(nullptr);
  ASSERT_FALSE(tape.events.empty());
  const bool resizeBetweenFrames = std::any_of(tape.events.begin(), tape.events.end(), [](const TimedInputEvent& e) {
    return e.event.type == InputEventType::ScreenSize && e.beforeFrame;
  });
  EXPECT_TRUE(resizeBetweenFrames);

  // The same session again, live, while the tape plays: the live input is
  // refused, so the game sees exactly what it saw the first time.
  tape.offset = kFrames;
  module->setPlayback(&tape);
  play(kFrames);
  module->setPlayback(nullptr);
  ASSERT_EQ(reader->frames.size(), 2u * kFrames);
  const std::vector<RecordedSeen> first(reader->frames.begin(), reader->frames.begin() + kFrames);
  const std::vector<RecordedSeen> second(reader->frames.begin() + kFrames, reader->frames.end());
  for (int i = 0; i < kFrames; ++i) EXPECT_EQ(first[i], second[i]) << "frame " << i + 1;
  EXPECT_TRUE(first[2].spaceDown);
  EXPECT_TRUE(first[7].rightButton);
  EXPECT_EQ(first[11].width, 800);
}

TEST_F(InputRecordingTest, PlaybackRefusesLiveInputAndFocus) {
  RecordingTape empty;
  module->setPlayback(&empty);
  play(20);
  module->focusChanged(false);
  EXPECT_TRUE(engine.focused());
  for (const RecordedSeen& s : reader->frames) EXPECT_EQ(s, (RecordedSeen{.width = 1280})) << "live input got through";
}

TEST(InputStateRecording, ReportsEachOutsideChangeOnceEvenWhenItMakesOthers) {
  struct Counter : InputEventSink {
    void onInputEvent(const InputEvent& e) override { seen.push_back(e.type); }
    std::vector<InputEventType> seen;
  } sink;
  InputState s;
  s.setEventSink(&sink);
  s.mouseButton(0, true, {5, 5});  // moves the pointer and puts a touch down inside
  s.touchDown(kMouseTouchSource, {6, 6});  // a repeated down is taken as a move inside
  s.touchUp(kMouseTouchSource, {7, 7});    // moves, then lifts
  s.setControllerAxis(ControllerAxis::TriggerLeft, 1);  // presses trigger button 14 inside
  s.setScreenSize(1280, 720);  // no change: nothing to report
  EXPECT_EQ(sink.seen, (std::vector<InputEventType>{InputEventType::MouseButton, InputEventType::TouchDown,
                                                    InputEventType::TouchUp, InputEventType::ControllerAxis}));
}

}  // namespace
}  // namespace zuvo::test
