// The steering mapping: screen halves, keys and the horizontal axis to one
// steering value, eased at the vehicle's rate or direct on the rally stages;
// and the key and button queries of the menus.
#include "input/gamepad_manager.h"

#include <cmath>
#include <functional>

#include "platform/input/input_module.h"
#include "round/round_test_support.h"

namespace zuvo::test {
namespace {

// The middle lies at x = 640, so the pointer cases at 100 and 1200 fall clearly into the left and
// right halves.
constexpr int kWidth = 1280, kHeight = 720;

// Starts every test in a running round on "mall", a stage with eased steering, with a vehicle of
// turn rate 4. Tests feed raw input states and read the result from the manager's fields and
// queries.
class Steering : public RoundTest {
 protected:
  void SetUp() override {
    RoundTest::SetUp();
    input = &engine.addModule(std::make_unique<InputModule>(engine));
    input->setScreenSize(kWidth, kHeight);
    // The exchange empties the stored function as it takes it, so a batch of events is delivered
    // in one frame and not repeated in the next.
    input->setEventPump([this] {
      if (auto f = std::exchange(nextFrame_, nullptr)) f(input->input().state());
    });
    useBareScenes({"splash", "mall", "forest", "lakeside", "rallycross", "aftermath", "desert"});
    makeManagers();
    pad = keep("GamepadManager")->addComponent<GamepadManager>();
    enterScene("mall");
    startRound();
    pad->SetSteering(4, "test car");
  }
  // Direct access for input that is set between frames and stays until changed; frameWith delivers
  // its events inside the frame instead.
  InputState& state() { return input->input().state(); }
  // Runs one frame with `events` fed at its start, as the event pump would.
  void frameWith(std::function<void(InputState&)> events) {
    nextFrame_ = std::move(events);
    frame();
  }
  // Everything released, the key axis eased back to rest.
  void releaseAll() {
    // Covers the keys and the mouse button; the cases with touches or a stick lift those
    // themselves.
    frameWith([](InputState& s) {
      for (Key k : {Key::Left, Key::Right, Key::A, Key::D, Key::Up, Key::Down, Key::W, Key::S}) s.setKey(k, false);
      s.mouseButton(0, false, {0, 0});
    });
    input->input().apply(ScriptEvent::axisValue(0, "Horizontal", 0));
    frame(40);
  }

  // Frames holding the right arrow until the steering passes 0.9.
  int framesToNinetyPercent(float rate) {
    // SetSteering puts the value back to 0, so the count starts from the centre whatever ran
    // before.
    pad->SetSteering(rate, "test car");
    state().setKey(Key::Right, true);
    int n = 0;
    // The limit ends the loop if the steering never gets there, so the test fails on the count
    // instead of hanging. At rate 4 the value is about 0.897 after 33 frames and 0.904 after 34.
    while (pad->steer < 0.9f && n < 1000) {
      frameWith([](InputState&) {});
      ++n;
    }
    state().setKey(Key::Right, false);
    return n;
  }

  // The engine owns the module; the fixture just borrows the pointer.
  InputModule* input = nullptr;
  GamepadManager* pad = nullptr;

 private:
  std::function<void(InputState&)> nextFrame_;
};

constexpr uint64_t kFinger1 = 1, kFinger2 = 2;

TEST_F(Steering, EachInputSteersTheWayItPoints) {
  struct Case {
    const char* what;
    std::function<void(InputState&)> press;
    std::function<void(InputState&)> lift;
    int direction;  // -1 left, 0 none, +1 right
  };
  // 640, so the three touches around the middle land at 639, 641 and 640; the last belongs to
  // neither half.
  const float middle = kWidth / 2;
  const Case cases[] = {
      {"nothing", [](InputState&) {}, [](InputState&) {}, 0},
      {"pointer on the left half", [](InputState& s) { s.mouseButton(0, true, {100, 300}); },
       [](InputState& s) { s.mouseButton(0, false, {100, 300}); }, -1},
      {"pointer on the right half", [](InputState& s) { s.mouseButton(0, true, {1200, 300}); },
       [](InputState& s) { s.mouseButton(0, false, {1200, 300}); }, 1},
      {"pointer moved without a press", [](InputState& s) { s.mouseMoved({100, 300}); }, [](InputState&) {}, 0},
      {"one touch just left of the middle", [=](InputState& s) { s.touchDown(kFinger1, {middle - 1, 20}); },
       [](InputState& s) { s.touchUp(kFinger1); }, -1},
      {"one touch just right of the middle", [=](InputState& s) { s.touchDown(kFinger1, {middle + 1, 20}); },
       [](InputState& s) { s.touchUp(kFinger1); }, 1},
      {"one touch on the middle column", [=](InputState& s) { s.touchDown(kFinger1, {middle, 20}); },
       [](InputState& s) { s.touchUp(kFinger1); }, 0},
      // Two touches fail the touch test; the first finger still drives the pointer.
      {"two touches, the first on the right", [](InputState& s) { s.touchDown(kFinger1, {1200, 20}); s.touchDown(kFinger2, {10, 20}); },
       [](InputState& s) { s.touchUp(kFinger1); s.touchUp(kFinger2); }, 1},
      {"left arrow", [](InputState& s) { s.setKey(Key::Left, true); }, [](InputState& s) { s.setKey(Key::Left, false); }, -1},
      {"A", [](InputState& s) { s.setKey(Key::A, true); }, [](InputState& s) { s.setKey(Key::A, false); }, -1},
      {"right arrow", [](InputState& s) { s.setKey(Key::Right, true); }, [](InputState& s) { s.setKey(Key::Right, false); }, 1},
      {"D", [](InputState& s) { s.setKey(Key::D, true); }, [](InputState& s) { s.setKey(Key::D, false); }, 1},
      {"A and D together: left wins", [](InputState& s) { s.setKey(Key::A, true); s.setKey(Key::D, true); },
       [](InputState& s) { s.setKey(Key::A, false); s.setKey(Key::D, false); }, -1},
      {"left key and a right-half touch: left wins",
       [](InputState& s) { s.setKey(Key::Left, true); s.touchDown(kFinger1, {1200, 20}); },
       [](InputState& s) { s.setKey(Key::Left, false); s.touchUp(kFinger1); }, -1},
      {"stick left", [](InputState& s) { s.setControllerAxis(ControllerAxis::LeftX, -0.8f); },
       [](InputState& s) { s.setControllerAxis(ControllerAxis::LeftX, 0); }, -1},
      {"stick right", [](InputState& s) { s.setControllerAxis(ControllerAxis::LeftX, 0.8f); },
       [](InputState& s) { s.setControllerAxis(ControllerAxis::LeftX, 0); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Back to 0 before the press, so the single frame below gives 4 / 60, about 0.067, in the
    // direction of the input.
    pad->SetSteering(4, "test car");
    frameWith(c.press);
    EXPECT_EQ(pad->left, c.direction < 0);
    EXPECT_EQ(pad->right, c.direction > 0);
    EXPECT_EQ(pad->GameplayLeft(), c.direction < 0);
    // GameplayRight() may be true while a left input is held too, as with A and D together. The
    // fields already have left's priority worked in; the queries need it applied here.
    EXPECT_EQ(pad->GameplayRight() && !pad->GameplayLeft(), c.direction > 0);
    // One frame eased at rate 4: a fifteenth of the way to full lock.
    EXPECT_NEAR(pad->steer, c.direction * 4.0f / 60, 1e-5f);
    frameWith(c.lift);
    releaseAll();
  }
}

TEST_F(Steering, TheAxisSteersFullyJustPastItsDeadZone) {
  struct Case {
    float axis;
    int direction;
  };
  // The values 0.1 and 0.11 pin the edge: exactly 0.1 still counts as rest, in both directions.
  for (const Case& c : {Case{0.1f, 0}, Case{-0.1f, 0}, Case{0.11f, 1}, Case{-0.11f, -1}, Case{1, 1}}) {
    SCOPED_TRACE(c.axis);
    pad->SetSteering(4, "test car");
    input->input().apply(ScriptEvent::axisValue(0, "Horizontal", c.axis));
    // Sixty frames at rate 4 leave (14/15)^60, about 0.016, of the way to go, so the value ends
    // near 0.984 and not at 1.
    frame(60);
    EXPECT_EQ(pad->left, c.direction < 0);
    EXPECT_EQ(pad->right, c.direction > 0);
    // The axis only picks the direction: 0.11 eases to the same lock as 1.
    EXPECT_NEAR(pad->steer, c.direction * (1 - std::pow(1 - 4.0f / 60, 60.0f)), 1e-3f);
    // Unlike the steering, Horizontal() passes on the size of the axis: 0.11 reads as 0.11, while
    // 0.1 reads as 0.
    EXPECT_EQ(pad->Horizontal(), std::fabs(c.axis) > 0.1f ? c.axis : 0.0f);
    releaseAll();
  }
}

TEST_F(Steering, EasesAtTheVehiclesTurnRateSoANimbleOneLocksFaster) {
  const int nimble = framesToNinetyPercent(4);
  releaseAll();
  const int slow = framesToNinetyPercent(2);
  // 1 - (1 - rate / 60)^n >= 0.9: 34 frames at rate 4, 68 at rate 2.
  EXPECT_EQ(nimble, 34);
  EXPECT_EQ(slow, 68);
}

TEST_F(Steering, OnTheRallyAndAftermathStagesTheValueJumpsStraightToFullLock) {
  struct Case {
    const char* stage;
    bool direct;
  };
  for (const Case& c : {Case{"forest", true}, Case{"lakeside", true}, Case{"rallycross", true}, Case{"aftermath", true},
                        Case{"desert", false}, Case{"mall", false}}) {
    SCOPED_TRACE(c.stage);
    enterScene(c.stage);
    // Entering a stage is not enough: outside a round the steering value stands still.
    startRound();
    pad->SetSteering(4, "test car");
    EXPECT_EQ(pad->version2, c.direct);
    state().setKey(Key::Left, true);
    frame();
    // One frame tells the two modes apart: -1 at once, or about -0.067 when eased.
    EXPECT_NEAR(pad->steer, c.direct ? -1.0f : -4.0f / 60, 1e-5f);
    state().setKey(Key::Left, false);
    frame();
    // Checked for the direct stages alone; an eased value is still on its way back one frame after
    // the release.
    if (c.direct) {
      EXPECT_EQ(pad->steer, 0);
    }
    releaseAll();
  }
}

TEST_F(Steering, OutsideTheRoundTheValueStaysUntilTheNextVehicleResetsIt) {
  state().setKey(Key::Right, true);
  // Twenty frames at rate 4 bring the value to about 0.75: far enough to count as steering, yet
  // short of full lock, so any further easing would show.
  frame(20);
  const float held = pad->steer;
  ASSERT_GT(held, 0.5f);
  gm->GameOver();
  frame(30);
  // The key is still down here, so a value that went on easing would have grown. The release below
  // tests the other direction.
  EXPECT_EQ(pad->steer, held) << "after game over";
  state().setKey(Key::Right, false);
  frame(30);
  EXPECT_EQ(pad->steer, held);
  // The reset and the new rate take effect even though the round is over.
  pad->SetSteering(3, "next car");
  EXPECT_EQ(pad->steer, 0);
  EXPECT_EQ(pad->steerSpeed, 3);
}

TEST_F(Steering, TheDriverOnFootSteersBeforeTheRoundProperStarts) {
  // SetUp has started the round, so the flag is cleared to get back to the time before it.
  gm->gameStarted = false;
  state().setKey(Key::Left, true);
  frame(5);
  EXPECT_EQ(pad->steer, 0) << "no round yet";
  // The walking flag alone is enough to let the held key steer, with gameStarted still false.
  gm->dummyIsWalking = true;
  frame();
  EXPECT_LT(pad->steer, 0);
}

TEST_F(Steering, OneManagerForTheWholeRun) {
  GameObject* copy = engine.createObject("GamepadManager (menu copy)");
  copy->addComponent<GamepadManager>();
  // The reference turns false once its object is gone, so it can be tested after the frame that
  // removes the copy.
  const ObjectRef second = copy;
  frame();
  EXPECT_FALSE(second) << "a second manager removes its own object";
  EXPECT_EQ(GamepadManager::Instance.get(), pad);
  enterScene("desert");
  EXPECT_EQ(GamepadManager::Instance.get(), pad) << "kept across scene loads";
}

TEST_F(Steering, KeysCountAsPressedOnTheirFirstFrameAndAsHeldAfterwards) {
  frameWith([](InputState& s) { s.setKey(Key::W, true); s.setKey(Key::Down, true); s.setKey(Key::Return, true); });
  EXPECT_TRUE(pad->Up());
  EXPECT_TRUE(pad->Down());
  // The names mislead: UpPressed() and DownPressed() stay true while the key is held, whereas Up()
  // and Down() are true on the first frame alone.
  EXPECT_TRUE(pad->UpPressed());
  EXPECT_TRUE(pad->ConfirmButton());
  EXPECT_TRUE(pad->AnyKey());
  EXPECT_FALSE(pad->Left());
  frame();
  EXPECT_FALSE(pad->Up());
  EXPECT_TRUE(pad->UpPressed());
  EXPECT_TRUE(pad->DownPressed());
  EXPECT_FALSE(pad->ConfirmButton());
  EXPECT_FALSE(pad->AnyKey());
  // Button 1 of a joystick counts as cancel.
  frameWith([](InputState& s) { s.setJoystickButton(1, true); });
  EXPECT_TRUE(pad->CancelButton());
  frameWith([](InputState& s) { s.touchDown(kFinger1, {10, 10}); });
  EXPECT_TRUE(pad->AnyKey()) << "a touch that began this frame";
  frame();
  EXPECT_FALSE(pad->AnyKey()) << "still down, no longer beginning";
}

}  // namespace
}  // namespace zuvo::test
