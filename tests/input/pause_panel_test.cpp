// The shipped mall's in-round interface under a finger and a gamepad: the
// pause icon pauses (and is no steering press), the pause panel's RESUME and
// camera buttons answer taps and the focus keys.
#include <functional>
#include <memory>
#include <utility>

#include "cameras/camera_mode.h"
#include "game_registry.h"
#include "input/gamepad_manager.h"
#include "platform/audio/audio_module.h"
#include "platform/core/core_test_support.h"
#include "platform/core/game_object.h"
#include "platform/input/input_module.h"
#include "platform/navigation/navigation_module.h"
#include "platform/physics/gravity.h"
#include "platform/physics/physics_module.h"
#include "platform/render/camera_component.h"
#include "platform/storage/settings_store.h"
#include "platform/tween/tween_module.h"
#include "round/general_manager.h"
#include "support/shipped_stage.h"
#include "vehicles/vehicle_templates.h"

namespace zuvo::test {
namespace {

class MallPausePanel : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    registerGameComponents();
    gravity_ = Physics::gravity();
    input = &engine.addModule(std::make_unique<InputModule>(engine));
    input->setScreenSize(1280, 720);
    input->setEventPump([this] {
      if (auto f = std::exchange(next_, nullptr)) f(input->input().state());
    });
    engine.addModule(std::make_unique<AudioModule>(engine, AudioOutput::None));
    engine.addModule(std::make_unique<PhysicsModule>(engine));
    engine.addModule(std::make_unique<NavigationModule>(engine));
    addNullRenderer(engine);
    ASSERT_TRUE(useShippedScenes(engine));
    gm = enterShippedStage(engine, "mall", "CAR");
    ASSERT_NE(gm, nullptr);
    if (!gm->roundActive) {
      gm->Start();
      gm->GameStart();
    }
    frame(40);  // past the half second after the round's start in which pause buttons wait
    pad = GamepadManager::Instance.get();
    ASSERT_NE(pad, nullptr);
  }
  void TearDown() override { Physics::setGravity(gravity_); }
  void frameWith(std::function<void(InputState&)> events) {
    next_ = std::move(events);
    frame();
  }
  // Where an interface object shows through its camera.
  Vec2 pixelOf(const char* object, const char* cameraName) {
    const Camera* cam = engine.find(cameraName)->getComponent<Camera>();
    const Vec3 p = cam->worldToScreenPoint(engine.find(object)->transform().position());
    return {p.x, p.y};
  }
  void tap(Vec2 at) {
    frameWith([at](InputState& s) { s.mouseButton(0, true, at); });
    frameWith([at](InputState& s) { s.mouseButton(0, false, at); });
  }
  void press(Key key) {
    frameWith([key](InputState& s) { s.setKey(key, true); });
    frameWith([key](InputState& s) { s.setKey(key, false); });
  }

  SettingsStore& settings() { return engine.settings(); }

  InputModule* input = nullptr;
  GeneralManager* gm = nullptr;
  GamepadManager* pad = nullptr;

 private:
  std::function<void(InputState&)> next_;
  Vec3 gravity_;
};

TEST_F(MallPausePanel, TheIconPausesWithoutSteeringAndThePanelAnswersTapsAndKeys) {
  const Vec2 icon = pixelOf("Pause_Button", "Camera_GUI");
  ASSERT_GT(icon.x, 640) << "the icon sits on the right half";
  frameWith([icon](InputState& s) { s.mouseButton(0, true, icon); });
  EXPECT_TRUE(gm->isPaused);
  frame(3);
  EXPECT_FALSE(pad->right) << "the finger on the icon is not steering";
  frameWith([icon](InputState& s) { s.mouseButton(0, false, icon); });

  // The camera button by a tap, then by the focus keys.
  const bool chaseBefore = chaseCameraOn();
  tap(pixelOf("Camera_Mode", "Camera_PAUSE"));
  EXPECT_NE(chaseCameraOn(), chaseBefore) << "one tap, one switch";
  frame(15);  // the pressed colour's 0.17 s
  press(Key::Down);  // the tap gave the camera button the focus; RESUME is below it
  press(Key::Up);
  press(Key::Return);
  EXPECT_EQ(chaseCameraOn(), chaseBefore) << "the confirm button pressed the focused camera button";
  EXPECT_TRUE(gm->isPaused);
  frame(15);
  press(Key::Down);
  press(Key::Return);
  EXPECT_FALSE(gm->isPaused) << "RESUME by the confirm button";

  frame(40);  // past the unpause window
  tap(icon);
  ASSERT_TRUE(gm->isPaused);
  frame(40);
  tap(pixelOf("Resume_Button", "Camera_PAUSE"));
  EXPECT_FALSE(gm->isPaused) << "RESUME by a tap";
}

TEST_F(MallPausePanel, QuitLeavesThePausedRoundByTapOrByTheFocusKeys) {
  engine.addModule(std::make_unique<TweenModule>(engine));  // the press animation
  struct Case {
    const char* how;
    bool byKeys;
  } cases[] = {{"a tap", false}, {"the focus keys", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    engine.scenes().loadScene("mall");
    engine.scenes().processRequests();
    gm->Start();
    gm->GameStart();
    frame(40);
    tap(pixelOf("Pause_Button", "Camera_GUI"));
    ASSERT_TRUE(gm->isPaused);
    frame(40);
    ASSERT_EQ(Time::timeScale(), 0);
    if (c.byKeys) {
      press(Key::Down);  // from RESUME, which has the focus
      press(Key::Return);
    } else {
      tap(pixelOf("Quit_Button", "Camera_PAUSE"));
    }
    frame(12);  // the 0.14 s press on real time
    EXPECT_EQ(Time::timeScale(), 1);
    frame();
    EXPECT_EQ(engine.scenes().activeName(), "selectStage");
  }
}

}  // namespace
}  // namespace zuvo::test

namespace zuvo::test {
namespace {

// The language screen as shipped: a tap on a flag picks that language.
class LanguageScreenTaps : public MallPausePanel {};

TEST_F(LanguageScreenTaps, ATapOnAFlagStoresItsLanguageAndGoesBackToTheTitle) {
  engine.scenes().loadScene("language");
  engine.scenes().processRequests();
  frame(2);
  tap(pixelOf("Flag_german", "Main Camera"));
  EXPECT_EQ(settings().getInt("Language"), 3);
  EXPECT_EQ(settings().getInt("LanguageSet"), 1);
  frame(30);
  EXPECT_EQ(engine.scenes().activeName(), "title");
}

}  // namespace
}  // namespace zuvo::test
