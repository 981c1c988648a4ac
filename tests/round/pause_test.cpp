// Pausing a round: the back key and its unpause window, focus loss, and the
// stage's Pauser that applies the pause to cameras and time.
#include "platform/input/input_module.h"
#include "round/pauser.h"
#include "round/round_test_support.h"

namespace zuvo::test {
namespace {

class FakeCamera : public Component {};

// Fixture for a running round on the empty "mall" stage with a scripted back key. The key sits on
// a kept object, so it survives the stage load that follows it in SetUp.
class PauseTest : public RoundTest {
 protected:
  void SetUp() override {
    RoundTest::SetUp();
    useBareScenes({"splash", "mall"});
    makeManagers();
    backKeyFake = keep("BackKey")->addComponent<ScriptedBackKey>();
    enterScene("mall");
    startRound();
  }
  // The flag is up for a single frame, so one call counts as one press; left set, the next frame()
  // would deliver another.
  void pressBack() {
    backKeyFake->pressed = true;
    frame();
    backKeyFake->pressed = false;
  }
  // As a scene builds it: the camera fields are set before it wakes.
  Pauser* makePauser() {
    pauseCam = engine.createObject("Camera_PAUSE")->addComponent<FakeCamera>();
    guiCam = engine.createObject("Camera_GUI")->addComponent<FakeCamera>();
    GameObject* o = engine.createObject("Pauser");
    // Adding a component to an inactive object does not wake it. The wake happens at
    // setActive(true), when both references are already filled in.
    o->setActive(false);
    auto* p = o->addComponent<Pauser>();
    p->pauseCam = Ref<Component>(pauseCam);
    p->guiCam = Ref<Component>(guiCam);
    o->setActive(true);
    return p;
  }
  ScriptedBackKey* backKeyFake = nullptr;
  FakeCamera* pauseCam = nullptr;
  FakeCamera* guiCam = nullptr;
};

// With no back-key provider the round reads the input button "Cancel" itself.
class EscapeKeyPauseTest : public RoundTest {};

TEST_F(EscapeKeyPauseTest, EscapePausesAndResumesARunningRound) {
  InputModule& input = engine.addModule(std::make_unique<InputModule>(engine));
  useBareScenes({"splash", "mall"});
  makeManagers();
  enterScene("mall");
  startRound();
  auto tapEscape = [&] {
    InputScript tap;
    // Key up comes 0.05 s after key down, and the four frames run afterwards span about 0.067 s,
    // so the key is released before the next tap starts.
    tap.events = {ScriptEvent::keyDown(0, Key::Escape), ScriptEvent::keyUp(0.05, Key::Escape)};
    input.playScript(std::move(tap));
    frame(4);
  };
  tapEscape();
  EXPECT_TRUE(gm->isPaused);
  frame(40);  // past the unpause window of the next press
  tapEscape();
  EXPECT_FALSE(gm->isPaused);
}

TEST_F(PauseTest, TheBackKeyIsIgnoredForHalfARealSecondAfterAnUnpause) {
  pressBack();
  EXPECT_TRUE(gm->isPaused);
  pressBack();
  EXPECT_FALSE(gm->isPaused);
  EXPECT_TRUE(gm->unpausing);
  // At 60 frames a second this is a third of a second, so the next press falls inside the half
  // second. That ignored press must not restart the window: 20 + 1 + 15 = 36 frames is 0.6 s from
  // the unpause but just 0.25 s from the ignored press.
  frame(20);
  pressBack();
  EXPECT_FALSE(gm->isPaused) << "inside the unpause window";
  frame(15);  // 0.6 s since the unpause
  EXPECT_FALSE(gm->unpausing);
  pressBack();
  EXPECT_TRUE(gm->isPaused);
}

TEST_F(PauseTest, LosingFocusPausesARunningRoundOnly) {
  engine.setFocus(false);
  EXPECT_TRUE(gm->isPaused);
  EXPECT_FALSE(gm->applicationHasFocus);
  engine.setFocus(true);
  EXPECT_TRUE(gm->isPaused) << "the player resumes by hand";
  // Cleared by hand so that the second focus loss starts from an unpaused state and is the one
  // thing that could set the flag again.
  gm->isPaused = false;
  gm->GameOver();
  engine.setFocus(false);
  EXPECT_FALSE(gm->isPaused);
}

TEST_F(PauseTest, PauserSwitchesCamerasAndTimeBothWays) {
  makePauser();
  EXPECT_FALSE(pauseCam->enabled());
  EXPECT_TRUE(guiCam->enabled());
  gm->isPaused = true;
  frame();
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_TRUE(pauseCam->enabled());
  EXPECT_FALSE(guiCam->enabled());
  // Read after the frame that applied the pause, so the 30 frames compared cover frozen time
  // alone.
  const float pausedAt = gm->time;
  frame(30);
  EXPECT_EQ(gm->time, pausedAt);
  gm->isPaused = false;
  frame();
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(pauseCam->enabled());
  EXPECT_TRUE(guiCam->enabled());
}

TEST_F(PauseTest, APauseLeftFromTheMenusIsClearedWhenTheStageStarts) {
  gm->isPaused = true;
  Time::setTimeScale(0);
  // No frame runs between this call and the checks, so the stale pause has to be cleared while the
  // component wakes.
  makePauser();
  EXPECT_FALSE(gm->isPaused);
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(PauseTest, ARoundThatEndsWhilePausedIsUnfrozenSoItsRestartPhaseRuns) {
  makePauser();
  gm->isPaused = true;
  frame();
  ASSERT_EQ(Time::timeScale(), 0);
  gm->GameOver();
  frame();
  EXPECT_EQ(Time::timeScale(), 1);
  // The restart phase opens 2.8 s of scaled time after the game over. Three seconds reach it at
  // scale 1, while at scale 0 it would stay shut.
  seconds(3);
  EXPECT_TRUE(gm->restart);
}

TEST_F(PauseTest, PauserWithoutCamerasStillPauses) {
  auto* p = engine.createObject("Pauser")->addComponent<Pauser>();
  gm->isPaused = true;
  frame();
  EXPECT_TRUE(p->paused);
  EXPECT_EQ(Time::timeScale(), 0);
}

}  // namespace
}  // namespace zuvo::test
