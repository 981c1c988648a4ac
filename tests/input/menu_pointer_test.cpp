// Pointer picking of menu buttons: what a tap reaches, when each kind of
// camera picks, and that a tap on a button is not also steering.
#include "input/gamepad_manager.h"
#include "input/menu_test_support.h"
#include "common/purchase_pause.h"
#include "round/pause_buttons.h"

namespace zuvo::test {
namespace {

class MenuPointer : public MenuWorldTest {};

TEST_F(MenuPointer, ATapReachesOnlyTheNearestButtonUnderIt) {
  ClickButtons* camera = makePickingCamera(CameraPhase::title);
  auto* front = makeButton("Front", {0, 0, 0})->addComponent<ClickCounter>();
  auto* behind = makeButton("Behind", {0.5f, 0, 2})->addComponent<ClickCounter>();
  auto* aside = makeButton("Aside", {4, 0, 0})->addComponent<ClickCounter>();
  frame();
  tap(pixelOf(camera, {0, 0, 0}));
  EXPECT_EQ(front->clicks, 1);
  EXPECT_EQ(behind->clicks, 0) << "covered by the front button";
  EXPECT_EQ(aside->clicks, 0);
  tap(pixelOf(camera, {1.4f, 0, 0}));  // past the front plate, still on the one behind
  EXPECT_EQ(behind->clicks, 1);
}

TEST_F(MenuPointer, APlainColliderInFrontTakesTheTapFromTheButton) {
  ClickButtons* camera = makePickingCamera(CameraPhase::title);
  auto* button = makeButton("Button", {0, 0, 1})->addComponent<ClickCounter>();
  GameObject* cover = engine.createObject("Cover");
  cover->addComponent<BoxCollider>()->setSize({3, 3, 0.2f});
  frame();
  tap(pixelOf(camera, {0, 0, 0}));
  EXPECT_EQ(button->clicks, 0);
}

TEST_F(MenuPointer, EachCameraPhasePicksOnlyInItsOwnState) {
  struct Case {
    CameraPhase phase;
    bool paused, locked, picks;
  };
  const Case cases[] = {
      {CameraPhase::title, false, false, true},     {CameraPhase::title, false, true, false},
      {CameraPhase::paused, true, false, true},     {CameraPhase::paused, false, false, false},
      {CameraPhase::unpaused, false, false, true},  {CameraPhase::unpaused, true, false, false},
  };
  for (const Case& c : cases) {
    ClickButtons* camera = makePickingCamera(c.phase);
    GameObject* button = makeButton("Button", {0, 0, 0});
    auto* counter = button->addComponent<ClickCounter>();
    gm->isPaused = c.paused;
    gm->lukko = c.locked;
    frame();
    tap(pixelOf(camera, {0, 0, 0}));
    EXPECT_EQ(counter->clicks, c.picks ? 1 : 0) << "phase " << static_cast<int>(c.phase) << " paused " << c.paused
                                                << " locked " << c.locked;
    engine.destroy(&camera->gameObject());
    engine.destroy(button);
    frame();
  }
}

// A purchase dialog that the test opens and closes.
class FakePurchaseDialog : public Component, public PurchasePause {
 public:
  bool open = false;
  void Awake() override { ServiceSlot<PurchasePause>::provide(*this); }
  void OnDestroy() override { ServiceSlot<PurchasePause>::withdraw(*this); }
  bool purchaseDialogOpen() const override { return open; }
};

TEST_F(MenuPointer, APurchaseCameraIgnoresTapsForFourTenthsOfASecondAfterTheDialogCloses) {
  auto* dialog = keep("Dialog")->addComponent<FakePurchaseDialog>();
  ClickButtons* camera = makePickingCamera(CameraPhase::purchase);
  auto* button = makeButton("Buy", {0, 0, 0})->addComponent<ClickCounter>();
  const Vec2 at = pixelOf(camera, {0, 0, 0});
  dialog->open = true;
  frame();
  tap(at);
  EXPECT_EQ(button->clicks, 0) << "the dialog is open";
  dialog->open = false;
  frame(12);  // 0.2 s after closing, with the taps' own frames
  tap(at);
  EXPECT_EQ(button->clicks, 0) << "still inside the 0.4 s";
  frame(12);
  tap(at);
  EXPECT_EQ(button->clicks, 1);
}

TEST_F(MenuPointer, ATapOnThePauseIconPausesTheRoundAndDoesNotSteer) {
  enterScene("mall");
  startRound();
  auto* pad = keep("GamepadManager")->addComponent<GamepadManager>();
  pad->SetSteering(60, "test car");  // eases fast, so one frame of steering would show
  ClickButtons* camera = makePickingCamera(CameraPhase::unpaused, "Camera_GUI");
  GameObject* icon = makeButton("Pause_Button", {7.5f, 4, 0});  // top right, on the right half
  icon->addComponent<ButtonPause>();
  frame();
  const Vec2 at = pixelOf(camera, {7.5f, 4, 0});
  ASSERT_GT(at.x, kWidth / 2);
  frameWith([at](InputState& s) { s.mouseButton(0, true, at); });
  EXPECT_TRUE(gm->isPaused);
  frame(5);  // the finger stays down
  EXPECT_FALSE(pad->right);
  EXPECT_EQ(pad->steer, 0.0f);
  frameWith([at](InputState& s) { s.mouseButton(0, false, at); });

  // The same finger anywhere else on the right half steers as before.
  gm->isPaused = false;
  const Vec2 road{kWidth * 0.75f, kHeight * 0.3f};
  frameWith([road](InputState& s) { s.mouseButton(0, true, road); });
  frame(3);
  EXPECT_TRUE(pad->right);
  EXPECT_GT(pad->steer, 0.0f);
}

}  // namespace
}  // namespace zuvo::test
