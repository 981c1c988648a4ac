// The purchase dialog's buttons: opening it, buying only what can be bought,
// closing it 0.3 s of real time after the press, and Escape.
#include <functional>

#include "menus/purchase_general_button.h"
#include "platform/render/camera_component.h"
#include "platform/render/mesh_renderer.h"
#include "platform/tween/tween_module.h"
#include "progress/economy_test_support.h"

namespace zuvo::test {
namespace {

// Drives the purchase dialog through its buttons as a player would. A click first plays the press
// animation and then acts: the open button pauses the purchase manager and turns on the dialog
// camera, while submit and cancel close the dialog after a further delay. Submit also shows on its
// plate whether the bank covers the price. Tests therefore set up an offer, press, and count
// frames at 60 a second to land before or after each delay.
const Color kPossible{0.2f, 0.6f, 0.3f, 1}, kNotPossible{0.6f, 0.2f, 0.2f, 1};

class PurchaseDialog : public EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    engine.addModule(std::make_unique<TweenModule>(engine));
    useInput();
    makeEconomy();
    camera = engine.createObject("Camera_PURCHASE")->addComponent<Camera>();
    plate = engine.createObject("Plate")->addComponent<MeshRenderer>();
    open = button(ButtonType::purchaseStages);
    submit = button(ButtonType::submitPurchase, [this](GeneralButton& b) {
      b.taustaplanssi = Ref<MeshRenderer>(plate);
      // The order matters: the first colour is for an offer that can be bought, the second for one
      // that cannot.
      b.taustaplanssinMatskut = {kPossible, kNotPossible};
    });
    cancel = button(ButtonType::cancelPurchase);
    // The init looks for the dialog camera and closes the dialog, so it comes after the camera;
    // the frame below lets it run.
    engine.createObject("Init")->addComponent<PurchaseInit>();
    frame();
  }
  GeneralButton* button(ButtonType type, std::function<void(GeneralButton&)> setup = {}) {
    GameObject* o = engine.createObject("Button");
    // The object stays inactive until its type and materials are set, so the button does not start
    // up half configured.
    o->setActive(false);
    o->addComponent<MeshRenderer>();
    GeneralButton* b = o->addComponent<GeneralButton>();
    b->buttonType = type;
    b->materials = {Color::white(), Color{0.5f, 0.5f, 0.5f, 1}};
    if (setup) setup(*b);
    o->setActive(true);
    return b;
  }
  void offer(const std::string& selection, int price, int bankBefore) {
    gm->currentSelection = selection;
    settings().setInt("CurrentPrice", price);
    settings().setInt("totalMoney", bankBefore);
  }
  void press(GeneralButton& b) {
    b.gameObject().sendMessage("Click");
    // 12 frames are 0.2 s. The press ends in the 9th, so about three frames of a following 0.3 s
    // delay have already passed on return.
    frame(12);  // the 0.14 s press
  }
  void pressEscape() { pressKey(Key::Escape); }

  Camera* camera = nullptr;
  MeshRenderer* plate = nullptr;
  GeneralButton *open = nullptr, *submit = nullptr, *cancel = nullptr;
};

TEST_F(PurchaseDialog, TheBuyButtonOpensTheDialogAfterItsPress) {
  EXPECT_FALSE(camera->enabled());
  open->gameObject().sendMessage("Click");
  // Checked before a frame has run: the click alone must not open the dialog.
  EXPECT_FALSE(purchases->isPaused) << "the action waits for the press animation";
  frame(12);
  EXPECT_TRUE(purchases->isPaused);
  EXPECT_TRUE(camera->enabled());
  EXPECT_EQ(open->gameObject().transform().localScale(), Vec3::one());
}

TEST_F(PurchaseDialog, SubmitRefusesOneCreditShortAndBuysAtExactlyThePrice) {
  offer("SUPER", 9999, 9998);
  press(*open);
  frame();
  EXPECT_TRUE(submit->badCredit);
  EXPECT_EQ(plate->material().color, kNotPossible);
  press(*submit);
  // 30 frames are 0.5 s, longer than the closing delay, so a dialog still open here was refused
  // and is not merely waiting to close.
  frame(30);
  EXPECT_EQ(bank(), 9998);
  EXPECT_TRUE(purchases->isPaused) << "a refused purchase leaves the dialog open";
  EXPECT_EQ(sounds->count("SubmitPurchase"), 0);

  settings().setInt("totalMoney", 9999);
  // The button needs a frame to notice the changed bank and swap the plate's colour.
  frame();
  EXPECT_FALSE(submit->badCredit);
  EXPECT_EQ(plate->material().color, kPossible);
  press(*submit);
  EXPECT_EQ(bank(), 0);
  EXPECT_EQ(settings().getInt("SUPERPurchased"), 1);
  EXPECT_EQ(sounds->count("SubmitPurchase"), 1);
  // The credits are taken as soon as the press ends, but the dialog stays open for the rest of the
  // 0.3 s.
  EXPECT_TRUE(purchases->isPaused);
  frame(18);  // 0.3 s
  EXPECT_FALSE(purchases->isPaused);
  EXPECT_FALSE(camera->enabled());
  press(*open);
  press(*submit);
  EXPECT_EQ(settings().getInt("SUPERPurchased"), 1);
  EXPECT_EQ(sounds->count("SubmitPurchase"), 1) << "what is owned is not bought again";
}

TEST_F(PurchaseDialog, CancelAndEscapeCloseTheDialogEvenAtTimeScaleZero) {
  press(*open);
  // With scaled time stopped, both the press animation and the closing delay must run on real
  // time, or the dialog could not be closed.
  Time::setTimeScale(0);
  press(*cancel);
  EXPECT_EQ(sounds->count("CancelPurchase"), 1);
  frame(18);
  EXPECT_FALSE(purchases->isPaused);
  // The time scale is shared state, so it is set back before the Escape checks.
  Time::setTimeScale(1);
  pressEscape();
  EXPECT_EQ(sounds->count("CancelPurchase"), 1) << "Escape closes only an open dialog";
  press(*open);
  pressEscape();
  // Escape closes with the same delay as the cancel button, which 30 frames outlast.
  frame(30);
  EXPECT_FALSE(purchases->isPaused);
  EXPECT_EQ(sounds->count("CancelPurchase"), 2);
}

TEST_F(PurchaseDialog, OtherButtonTypesLeaveTheDialogAlone) {
  GeneralButton* music = button(ButtonType::music);
  frame();
  press(*music);
  EXPECT_FALSE(music->clicked);
  EXPECT_FALSE(purchases->isPaused);
  EXPECT_EQ(sounds->count("SubmitPurchase") + sounds->count("CancelPurchase"), 0);
}

}  // namespace
}  // namespace zuvo::test
