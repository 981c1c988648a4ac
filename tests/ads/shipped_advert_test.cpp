// The shipped advert pieces as the game loads them: the preview scene's
// interstitial on its overlay, closed by its button, and the purchase
// dialog's advert button leading to the scratch cards.
#include "ads/ad_manager.h"
#include "ads/advert_overlay.h"
#include "common/advert_cover.h"
#include "platform/core/clock.h"
#include "platform/render/camera_component.h"
#include "platform/physics/box_collider.h"
#include "progress/purchase_manager.h"
#include "round/round_test_support.h"
#include "support/shipped_stage.h"

namespace zuvo::test {
namespace {

class ShippedAdverts : public RoundTest {
 protected:
  void SetUp() override {
    RoundTest::SetUp();
    addNullRenderer(engine);
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without its
    // scenes.
    ASSERT_TRUE(useShippedScenes(engine));
  }
};

TEST_F(ShippedAdverts, ThePreviewShowsAnInterstitialOnItsOwnLayerAndItsButtonClosesIt) {
  enterScene("advertPreview");
  frame(2);
  AdManager* ads = AdManager::Instance.get();
  ASSERT_NE(ads, nullptr);
  seconds(1.2f);
  ASSERT_TRUE(ads->coversScreen());
  GameObject* overlay = engine.find("HouseAdvert");
  ASSERT_NE(overlay, nullptr);
  GameObject* camera = engine.find("Camera_ADVERT");
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->layer(), kAdvertLayer);
  EXPECT_EQ(camera->getComponent<Camera>()->cullingMask, 1 << kAdvertLayer);
  EXPECT_FALSE(engine.find("Main Camera")->getComponent<Camera>()->seesLayer(kAdvertLayer));
  // find passes over inactive objects, so a hidden prize line counts as absent, as does the closed
  // overlay below.
  EXPECT_FALSE(engine.find("Advert_Prize")) << "the prize line belongs to rewarded adverts";
  GameObject* close = engine.find("Advert_Close");
  ASSERT_NE(close, nullptr);
  // The click below is sent straight to the object, past any picking, so the tag and the collider
  // are checked separately.
  EXPECT_EQ(close->tag(), "Button");
  EXPECT_NE(close->getComponent<BoxCollider>(), nullptr);
  EXPECT_EQ(engine.find("Advert_Countdown")->getComponent<TextMesh>()->text, "5");
  close->sendMessage("Click");
  EXPECT_FALSE(ads->coversScreen());
  EXPECT_FALSE(engine.find("HouseAdvert"));
}

TEST_F(ShippedAdverts, TheDialogsAdvertButtonLeadsToTheScratchCards) {
  enterScene("purchase_preview");
  frame(2);
  AdManager* ads = AdManager::Instance.get();
  ASSERT_NE(ads, nullptr);
  // Left unattended, the video would close itself after its countdown and the close button would
  // be gone before the click below.
  ads->unattended = false;
  seconds(1.2f);
  ASSERT_TRUE(PurchaseManager::Instance->isPaused) << "the preview opens the dialog";
  EXPECT_EQ(engine.find("Button_Ads_Label")->getComponent<TextMesh>()->text, "OPEN AN AD!");
  EXPECT_EQ(engine.find("Ad_Guide")->getComponent<TextMesh>()->text, "WIN UP TO 50 000 CREDITS");
  engine.find("Button_Ads")->sendMessage("Click");
  ASSERT_TRUE(ads->coversScreen());
  EXPECT_TRUE(engine.find("Advert_Prize"));
  seconds(5.2f);
  engine.find("Advert_Close")->sendMessage("Click");
  frame(2);
  EXPECT_EQ(engine.scenes().activeName(), "chooseReward");
}

}  // namespace
}  // namespace zuvo::test
