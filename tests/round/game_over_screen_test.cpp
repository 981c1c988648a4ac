// The game-over and pause screens of a stage: the restart control and when
// it takes presses, the screen elements that follow the restart phase and
// the new record, the restart line on real time, the element shared with
// the pause panel, and the hint line.
#include <functional>
#include <utility>

#include "input/gamepad_manager.h"
#include "platform/input/input_module.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera_component.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh_component.h"
#include "round/game_over_pause_gui.h"
#include "round/game_over_visibility.h"
#include "round/manual_restart.h"
#include "round/reminder.h"
#include "round/restart_gui_text.h"
#include "round/round_test_support.h"

namespace zuvo::test {
namespace {

constexpr int kRestartPhaseFrames = 168;  // 2.8 s

class GameOverScreen : public RoundTest {
 protected:
  void SetUp() override {
    RoundTest::SetUp();
    input = &engine.addModule(std::make_unique<InputModule>(engine));
    input->setEventPump([this] {
      if (auto f = std::exchange(nextFrame_, nullptr)) f(input->input().state());
    });
    useBareScenes({"splash", "mall"});
    makeManagers();
    keep("GamepadManager")->addComponent<GamepadManager>();
    enterScene("mall");
    startRound();
  }
  // A frame in which the confirm key goes down, then one in which it is let go.
  void pressConfirm() {
    nextFrame_ = [](InputState& s) { s.setKey(Key::Space, true); };
    frame();
    nextFrame_ = [](InputState& s) { s.setKey(Key::Space, false); };
    frame();
  }
  // An element as the stage's screens build it: a renderer, maybe a collider,
  // then `T`, set up by `setup` before it wakes.
  template <typename T>
  T* element(const std::string& name, bool withCollider, std::function<void(T&)> setup = {}) {
    GameObject* o = engine.createObject(name);
    o->setActive(false);
    o->addComponent<MeshRenderer>();
    if (withCollider) o->addComponent<BoxCollider>();
    T* c = o->addComponent<T>();
    if (setup) setup(*c);
    o->setActive(true);
    return c;
  }
  static bool rendererOn(const Component& c) { return c.getComponent<Renderer>()->enabled(); }
  static bool colliderOn(const Component& c) { return c.getComponent<Collider>()->enabled(); }

  InputModule* input = nullptr;

 private:
  std::function<void(InputState&)> nextFrame_;
};

TEST_F(GameOverScreen, RestartPressesCountOnlyOnceTheRestartPhaseIsOpen) {
  ManualRestart* control = element<ManualRestart>("Restart_Plate", true);
  frame();
  pressConfirm();
  control->gameObject().sendMessage("Click");
  EXPECT_FALSE(gm->manualRestart) << "a tap mid-round does nothing";

  endRoundAt(12);
  frame(60);
  pressConfirm();
  control->gameObject().sendMessage("Click");
  EXPECT_FALSE(gm->manualRestart) << "a tap in the 2.8 s after the crash does nothing";
  EXPECT_FALSE(control->clicked);

  frame(kRestartPhaseFrames - 60);
  ASSERT_TRUE(gm->restart);
  pressConfirm();
  EXPECT_TRUE(control->clicked);
  EXPECT_TRUE(gm->manualRestart);
  // The round manager would ignore a second Restart anyway; clear its flag so
  // only the control's own guard stands between a second press and a restart.
  gm->manualRestart = false;
  control->gameObject().sendMessage("Click");
  pressConfirm();
  EXPECT_EQ(gm->playCount, 1) << "one restart for every later press";
  EXPECT_FALSE(gm->manualRestart);
}

TEST_F(GameOverScreen, ThePlateAndTheBadgeShowWithTheRestartPhaseTheBadgeOnlyForARecord) {
  struct Case {
    float storedBest;
    bool badge;
  };
  for (const Case c : {Case{0, true}, Case{50, false}}) {
    SCOPED_TRACE(c.storedBest);
    settings().setFloat("mall_time", c.storedBest);
    startRound();
    GameOverGUI* plate = element<GameOverGUI>("Restart_Plate", true);
    GameOverGUI* badge = element<GameOverGUI>("New_Record", false, [](GameOverGUI& g) { g.newRecord = true; });
    frame();
    EXPECT_FALSE(rendererOn(*plate));
    EXPECT_FALSE(colliderOn(*plate)) << "no touches before the game-over screen";
    EXPECT_FALSE(rendererOn(*badge));

    endRoundAt(12);
    frame(kRestartPhaseFrames);
    EXPECT_FALSE(rendererOn(*plate));
    EXPECT_FALSE(colliderOn(*plate));
    EXPECT_FALSE(rendererOn(*badge));
    ASSERT_TRUE(gm->restart);
    frame();  // the screen follows in the next frame
    EXPECT_TRUE(rendererOn(*plate));
    EXPECT_TRUE(colliderOn(*plate));
    EXPECT_EQ(rendererOn(*badge), c.badge);
    engine.destroy(&plate->gameObject());
    engine.destroy(&badge->gameObject());
  }
}

TEST_F(GameOverScreen, TheRestartLineWaitsThreeRealSecondsAfterTheRestartPhase) {
  RestartGUIText* line = element<RestartGUIText>("Restart_Text", false, [](RestartGUIText& t) { t.useTimer = true; });
  TextMesh* text = line->gameObject().addComponent<TextMesh>();
  line->teksti = text;
  frame();
  EXPECT_EQ(text->text, "TAP SCREEN TO RESTART");
  endRoundAt(12);
  frame(kRestartPhaseFrames);
  ASSERT_TRUE(gm->restart);
  Time::setTimeScale(0);  // the wait runs on real time
  frame(181);  // the line saw the restart phase a frame later, 3 s ago
  EXPECT_FALSE(rendererOn(*line));
  frame();
  EXPECT_TRUE(rendererOn(*line));
  Time::setTimeScale(1);
  gm->Restart();
  frame();
  EXPECT_EQ(text->text, "RESTARTING...");
}

TEST_F(GameOverScreen, TheSharedElementMovesUnderThePauseOrTheGameOverCamera) {
  GameObject* pauseCam = engine.createObject("Camera_PAUSE");
  pauseCam->addComponent<Camera>();
  pauseCam->transform().setPosition({-400, 104, -15});
  GameObject* guiCam = engine.createObject("Camera_GUI");
  guiCam->addComponent<Camera>();
  guiCam->transform().setPosition({-400, 104, -15});
  GameOverPauseGUI* backdrop = element<GameOverPauseGUI>("Shared_Backdrop", false);
  backdrop->transform().setPosition({-399, 106, -4.5f});
  frame();
  EXPECT_FALSE(rendererOn(*backdrop));

  gm->Pause();
  frame();
  EXPECT_EQ(backdrop->transform().parent(), &pauseCam->transform());
  EXPECT_EQ(backdrop->gameObject().layer(), 10);
  EXPECT_EQ(backdrop->transform().localPosition(), (Vec3{1, 0, 10.5f}));
  EXPECT_TRUE(rendererOn(*backdrop));

  gm->UnPause();
  frame();
  EXPECT_FALSE(rendererOn(*backdrop));

  endRoundAt(12);
  gm->Pause();
  frame(kRestartPhaseFrames + 1);
  ASSERT_TRUE(gm->restart);
  EXPECT_EQ(backdrop->transform().parent(), &guiCam->transform()) << "the game-over screen wins over the pause";
  EXPECT_EQ(backdrop->gameObject().layer(), 9);
  EXPECT_TRUE(rendererOn(*backdrop));
}

TEST_F(GameOverScreen, ASharedElementWithoutItsCamerasStillShows) {
  LogCapture log;
  GameOverPauseGUI* backdrop = element<GameOverPauseGUI>("Shared_Backdrop", false);
  frame();
  gm->Pause();
  frame(3);
  EXPECT_TRUE(log.contains("no camera object 'Camera_PAUSE'"));
  EXPECT_EQ(backdrop->transform().parent(), nullptr);
  EXPECT_TRUE(rendererOn(*backdrop));
}

TEST_F(GameOverScreen, TheHintNeedsMoreThanOneOption) {
  const std::vector<std::string> three{"LURE THE POLICE INTO WALLS AND PROPS", "TRY THE CHASE CAMERA IN THE PAUSE MENU",
                                       "STEER WITH THE LEFT AND RIGHT HALF OF THE SCREEN"};
  struct Case {
    std::vector<std::string> options;
    bool shows;
  };
  for (const Case& c : {Case{{}, false}, Case{{three[0]}, false}, Case{three, true}}) {
    SCOPED_TRACE(c.options.size());
    GameObject* o = engine.createObject("Reminder");
    o->setActive(false);
    TextMesh* text = o->addComponent<TextMesh>();
    text->text = "placeholder";
    Reminder* hint = o->addComponent<Reminder>();
    hint->myText = text;
    hint->options = c.options;
    o->setActive(true);
    if (c.shows) {
      EXPECT_NE(std::find(three.begin(), three.end(), text->text), three.end()) << text->text;
    } else {
      EXPECT_EQ(text->text, "placeholder");
    }
  }
}

}  // namespace
}  // namespace zuvo::test
