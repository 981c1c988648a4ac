// The shipped paint shop, collection, scratch-card and purchase-dialog
// scenes, played as the game loads them: what each screen does with a press.
#include "menus/kooste.h"
#include "platform/render/camera_component.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh_component.h"
#include "platform/tween/tween_module.h"
#include "progress/data_manager.h"
#include "progress/purchase_manager.h"
#include "progress/reward_window.h"
#include "progress/scratch_cards.h"
#include "round/round_test_support.h"
#include "support/shipped_stage.h"

namespace zuvo::test {
namespace {

// Loads the shipped menu scenes into a full round world with a null renderer and tweens, presses
// their objects by name and checks what the player would see and what is stored. Each test opens a
// scene, which also fails on a load error, then finds the objects the scene must contain and sends
// them Click. Results are read from labels, cameras, materials and settings, so a renamed object
// in a scene breaks these tests.
class ShippedScreens : public RoundTest {
 protected:
  void SetUp() override {
    RoundTest::SetUp();
    addNullRenderer(engine);
    engine.addModule(std::make_unique<TweenModule>(engine));
    ASSERT_TRUE(useShippedScenes(engine));
  }
  void open(const std::string& scene) {
    // Captures the log only while the scene loads; the two frames let its objects wake and start,
    // so their load errors are caught too.
    LogCapture logs;
    enterScene(scene);
    frame(2);
    for (const std::string& line : logs.lines) EXPECT_EQ(line.find("load error"), std::string::npos) << line;
  }
  // Finds a component by its registered type name and returns null if the object or the component
  // is missing. Callers cast the result statically, so the name passed has to be that of the class
  // they cast to.
  Component* named(const std::string& object, const std::string& type) {
    GameObject* o = engine.find(object);
    if (!o) return nullptr;
    for (const auto& c : o->components())
      if (c->type().name == type) return c.get();
    return nullptr;
  }
};

TEST_F(ShippedScreens, ThePreviewOpensTheDialogAndCancelClosesIt) {
  open("purchase_preview");
  PurchaseManager* purchases = PurchaseManager::Instance.get();
  ASSERT_NE(purchases, nullptr);
  ASSERT_TRUE(purchases->purchaseCamera);
  // The preview scene opens the dialog by itself: it is up after loading, with no press.
  EXPECT_TRUE(purchases->isPaused);
  EXPECT_TRUE(purchases->purchaseCamera->getComponent<Camera>()->enabled());
  EXPECT_EQ(engine.find("Offer_Name")->getComponent<TextMesh>()->text, "SUBURBIA");
  EXPECT_EQ(engine.settings().getInt("CurrentPrice"), 9999);
  engine.find("Button_Cancel")->sendMessage("Click");
  // 40 frames, about 0.67 s, leave time for the press and the dialog's closing.
  frame(40);
  EXPECT_FALSE(purchases->isPaused);
  EXPECT_FALSE(purchases->purchaseCamera->getComponent<Camera>()->enabled());
  EXPECT_FALSE(Camera::main()->seesLayer(13)) << "the menu's camera leaves the dialog to its own";
}

TEST_F(ShippedScreens, ThePreviewLeadsToTheCardsAndTheCardsLeadBack) {
  open("purchase_preview");
  engine.find("Reward_Shortcut")->sendMessage("Click");
  frame(2);
  ASSERT_EQ(engine.scenes().activeName(), "chooseReward");
  engine.find("Card_0")->sendMessage("Click");
  // Looked up with no frame after the click, so the card has to fill in the window at once.
  auto* window = static_cast<RewardWindow*>(named("RewardWindow", "RewardWindow"));
  ASSERT_NE(window, nullptr);
  // The window keeps the name of the scene to go back to, here the one the cards were reached
  // from.
  EXPECT_EQ(window->paluu, "purchase_preview");
}

TEST_F(ShippedScreens, APickedScratchCardPaysIntoTheBank) {
  open("chooseReward");
  auto* card = static_cast<GamblingCard*>(named("Card_3", "GamblingCard"));
  ASSERT_NE(card, nullptr);
  // Read before the press, so the payout is compared with what the card held when it was picked.
  const int value = card->myValue;
  engine.find("Card_3")->sendMessage("Click");
  frame(40);
  // The bank starts empty in this test, so the total equals the card's value.
  EXPECT_EQ(engine.settings().getInt("totalMoney"), value);
  EXPECT_EQ(engine.find("gain_money_complete_ad")->getComponent<TextMesh>()->text, "+" + std::to_string(value));
  EXPECT_TRUE(engine.find("Tap_To_Continue")) << "the continue prompt shows";
}

TEST_F(ShippedScreens, ATapOnThePaintShopRowRepaintsTheShownVehicle) {
  open("customize");
  engine.find("target")->sendMessage("Click");
  // 12 frames, 0.2 s, outlast the press, after which the new paint is stored.
  frame(12);
  EXPECT_EQ(engine.settings().getInt("CARpaint"), 1);
  EXPECT_EQ(engine.find("Vehicle_Name")->getComponent<TextMesh>()->text, "CAR");
  engine.find("Arrow_Backward")->sendMessage("Click");
  EXPECT_EQ(engine.find("Vehicle_Name")->getComponent<TextMesh>()->text, "LAW");
}

TEST_F(ShippedScreens, AFreshCollectionShowsEveryTapeAndVehicleWithTheUnownedGreyed) {
  // Ownership is stored before the scene opens, so the screen finds it when it colours its tapes
  // and vehicles.
  engine.settings().setInt("mallPurchased", 1);
  engine.settings().setInt("CARPurchased", 1);
  engine.settings().setInt("TRUCKPurchased", 1);  // owned through the special-vehicle rule
  open("everyplay");
  auto* kooste = engine.findObjectOfType<Kooste>();
  ASSERT_NE(kooste, nullptr);
  ASSERT_EQ(kooste->tapes().size(), 19u);
  const Color locked = kooste->lockedMat;
  auto coverColor = [](GameObject& tape) {
    return tape.transform().find("cover")->gameObject().getComponent<MeshRenderer>()->material().color;
  };
  EXPECT_NE(coverColor(*kooste->tapes()[0]), locked) << "mall is owned";
  // One owned tape leaves the other 18 in the locked colour.
  for (size_t k = 1; k < 19; ++k) EXPECT_EQ(coverColor(*kooste->tapes()[k]), locked) << k;
  EXPECT_EQ(kooste->tapes()[0]->transform().find("cover")->gameObject().getComponent<MeshRenderer>()->material().texture,
            "tape_cover_mall");
  EXPECT_EQ(kooste->tapes()[18]->transform().find("levelname")->gameObject().getComponent<TextMesh>()->text, "AFTERMATH");
  ASSERT_EQ(kooste->autot.size(), 39u);
  // Reads the body colour from a renderer that may sit on a child of the vehicle, not on its root.
  auto bodyColor = [&](size_t k) {
    MeshRenderer* r = kooste->autot[k]->getComponentInChildren<MeshRenderer>(true);
    return r ? r->material().color : Color::white();
  };
  EXPECT_NE(bodyColor(0), locked) << "CAR";
  EXPECT_NE(bodyColor(12), locked) << "TRUCK";
  EXPECT_EQ(bodyColor(1), locked) << "MUSCLE";
  EXPECT_EQ(bodyColor(37), locked) << "TRIKE";
  // Looking up by name passes over inactive objects, so finding nothing shows that the template
  // was switched off.
  EXPECT_FALSE(engine.find("VHS")) << "the template tape is hidden";
}

}  // namespace
}  // namespace zuvo::test
