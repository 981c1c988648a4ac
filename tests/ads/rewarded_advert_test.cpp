// The rewarded advert of the purchase dialog: it leads to the scratch cards
// only when watched to the end of its countdown, is not offered again for a
// minute, and a failed load sends the player to "adFailed" and back.
#include "ads/ad_buttons.h"
#include "ads/advert_test_support.h"
#include "platform/render/mesh_renderer.h"

namespace zuvo::test {
namespace {

// Takes rewarded videos through request, load, show and close, and reads the outcome mainly from
// the scene the player lands in: "chooseReward" after a full watch, the same scene after an early
// close, "adFailed" when the dialog's button is clicked after a failed load. The order matters: a
// video can be shown only after its load time has passed, and the tests step frames before reading
// the scene, since a change does not show at once. The setting "FromLevel" keeps the scene to
// return to.
class RewardedAdvertTest : public AdvertTest {
 protected:
  void openDialogScene(float fillRate) {
    makeAdverts(fillRate);
    enterScene("purchase_preview");
  }
  // Builds the dialog's button by hand and wires in the text and plate it updates, keeping both in
  // `label` and `plate` for the test to read.
  ButtonAdsPls* adButton() {
    GameObject* o = engine.createObject("Button_Ads");
    label = o->addComponent<TextMesh>();
    ButtonAdsPls* button = o->addComponent<ButtonAdsPls>();
    button->teksti = Ref<TextMesh>(label);
    GameObject* plateObject = engine.createObject("Ads_Plate");
    plate = plateObject->addComponent<MeshRenderer>();
    button->taustalappu = Ref<Renderer>(plate);
    return button;
  }
  TextMesh* label = nullptr;
  MeshRenderer* plate = nullptr;
};

TEST_F(RewardedAdvertTest, OnlyAVideoClosedAfterItsCountdownLeadsToTheScratchCards) {
  // 4.8 and 5.2 seconds lie on either side of the countdown's end. The rewarded case has to come
  // last: it leaves the dialog's scene and starts the minute in which no further video is offered.
  const struct {
    float watchedSeconds;
    bool rewarded;
  } cases[] = {{0.5f, false}, {4.8f, false}, {5.2f, true}};
  openDialogScene(1);
  for (const auto& c : cases) {
    ads->RequestRewardBasedVideo();
    waitForLoad();
    ASSERT_TRUE(ads->isRewardedVideoLoaded()) << c.watchedSeconds;
    ads->ShowRewardBasedVideo();
    ASSERT_TRUE(ads->coversScreen());
    seconds(c.watchedSeconds);
    ASSERT_TRUE(ads->coversScreen()) << "a player's video waits for the close button";
    engine.find("Advert_Close")->sendMessage("Click");
    frame(2);
    EXPECT_EQ(scene(), c.rewarded ? "chooseReward" : "purchase_preview") << c.watchedSeconds;
    EXPECT_FALSE(ads->isRewardedVideoLoaded()) << "a video is shown once";
    EXPECT_FALSE(ads->busy);
  }
  EXPECT_EQ(settings().getString("FromLevel"), "purchase_preview");
  EXPECT_EQ(bank(), 0) << "the cards pay, not the video";
}

TEST_F(RewardedAdvertTest, AfterARewardTheNextVideoWaitsAMinuteOfRealTime) {
  openDialogScene(1);
  waitForLoad();
  ads->ShowRewardBasedVideo();
  // Long enough to earn the reward, which is what starts the one-minute wait.
  seconds(5.5f);
  ads->CloseShownAdvert();
  frame(2);
  ASSERT_EQ(scene(), "chooseReward");
  ads->RequestRewardBasedVideo();
  waitForLoad();
  // The advert itself is loaded; isRewardedVideoLoaded also takes the wait into account and still
  // says no.
  EXPECT_EQ(ads->rewardedAd().state(), AdvertState::Loaded);
  EXPECT_FALSE(ads->isRewardedVideoLoaded());
  ads->ShowRewardBasedVideo();  // the dialog's button would not offer it; the manager still may
  ads->CloseShownAdvert();
  ads->RequestRewardBasedVideo();
  Time::setTimeScale(0);  // a paused game clock does not hold the cool-down back
  // About 1.1 s went by in waitForLoad, so this reaches roughly 59 s after the reward, and the 2 s
  // below go past 60.
  seconds(58);
  EXPECT_FALSE(ads->isRewardedVideoLoaded());
  seconds(2);
  EXPECT_TRUE(ads->isRewardedVideoLoaded());
  // The time scale is global and would otherwise stay at 0 for the tests that follow.
  Time::setTimeScale(1);
}

TEST_F(RewardedAdvertTest, TheDialogButtonAndGuideSayWhetherAVideoCanBeWatched) {
  openDialogScene(1);
  adButton();
  GameObject* guideObject = engine.createObject("Ad_Guide");
  TextMesh* guide = guideObject->addComponent<TextMesh>();
  guideObject->addComponent<AdGuide>();
  frame();
  EXPECT_EQ(label->text, "NO ADS AVAILABLE AT THE MOMENT.") << "still loading";
  EXPECT_EQ(guide->text, "NO ADS AVAILABLE AT THE MOMENT.");
  EXPECT_FALSE(plate->enabled());
  waitForLoad();
  EXPECT_EQ(label->text, "OPEN AN AD!");
  EXPECT_EQ(guide->text, "WIN UP TO 50 000 CREDITS");
  EXPECT_TRUE(plate->enabled());
  ads->ShowRewardBasedVideo();
  frame();
  EXPECT_EQ(label->text, "NO ADS AVAILABLE AT THE MOMENT.") << "the video on screen is not offered again";
}

TEST_F(RewardedAdvertTest, AClickPlaysTheVideoAndClosesTheDialog) {
  openDialogScene(1);
  ButtonAdsPls* button = adButton();
  waitForLoad();
  // The dialog counts as open while the purchase manager is paused, so the click has to end the
  // pause as well as start the video.
  purchases->Pause();
  ASSERT_TRUE(purchases->isPaused);
  GameObject* cover = engine.createObject("Ads_Blacken");
  cover->setActive(false);
  button->blacken = ObjectRef(cover);
  button->Click();
  EXPECT_TRUE(ads->coversScreen());
  EXPECT_FALSE(purchases->isPaused);
  EXPECT_TRUE(cover->activeSelf());
  frame();
  EXPECT_TRUE(cover->activeSelf()) << "it covers the dialog while the video shows";
  ads->CloseShownAdvert();  // early: the dialog's scene stays
  frame();
  EXPECT_FALSE(cover->activeSelf()) << "a dialog opened later must not open under the cover";
}

TEST_F(RewardedAdvertTest, AFailedLoadLeadsToAdFailedAndATapReturns) {
  // With a fill rate of 0 every request fails, but the failure is known only once the load time is
  // over. Until then a click changes nothing.
  openDialogScene(0);
  ButtonAdsPls* button = adButton();
  button->Click();
  frame(2);
  EXPECT_EQ(scene(), "purchase_preview") << "still loading: the click waits for the answer";
  waitForLoad();
  EXPECT_TRUE(ads->rewardedLoadFailed());
  EXPECT_EQ(label->text, "NO ADS AVAILABLE AT THE MOMENT.");
  button->Click();
  frame(2);
  ASSERT_EQ(scene(), "adFailed");
  EXPECT_EQ(settings().getString("FromLevel"), "purchase_preview");
  // The scenes of this fixture are bare, so the screen that waits for the tap is added by hand.
  engine.createObject("AdFailed")->addComponent<AdFailedScreen>();
  frame();
  pressKey(Key::Space);
  frame(2);
  EXPECT_EQ(scene(), "adFailed") << "a tap at once is ignored";
  seconds(1);
  pressKey(Key::Space);
  frame(2);
  EXPECT_EQ(scene(), "purchase_preview");
}

TEST_F(RewardedAdvertTest, TheOtherCreditHooksPayAndFailAsNamed) {
  openDialogScene(1);
  ads->Skipattu();
  EXPECT_EQ(bank(), 100);
  ads->Palkitse();
  // The 100 from Skipattu are already in the bank and are taken off first; what remains must be
  // one of three prizes.
  const int prize = bank() - 100;
  EXPECT_TRUE(prize == 5000 || prize == 10000 || prize == 20000) << prize;
  ads->Virhe();
  frame(2);
  EXPECT_EQ(scene(), "adFailed");
  EXPECT_EQ(settings().getString("FromLevel"), "purchase_preview");
}

TEST_F(RewardedAdvertTest, TheBannerIsCreatedOnRequestAndDroppedAtRoundStart) {
  openDialogScene(1);
  ads->RequestBanner();
  EXPECT_FALSE(ads->hasBanner()) << "the game-over request does nothing";
  ads->LoadAd();
  EXPECT_TRUE(ads->hasBanner());
  ads->GameStart();
  EXPECT_FALSE(ads->hasBanner());
  // A second banner shows that one can be created again after a drop, and that TuhoaBanneri
  // removes it just as GameStart does.
  ads->LoadAd();
  ads->TuhoaBanneri();
  EXPECT_FALSE(ads->hasBanner());
}

TEST_F(RewardedAdvertTest, UnattendedRunsCloseAWatchedVideoThemselves) {
  openDialogScene(1);
  // makeAdverts turns this off for the other tests, so it is set again only after the scene is
  // open.
  ads->unattended = true;
  waitForLoad();
  ads->ShowRewardBasedVideo();
  seconds(4.9f);
  EXPECT_TRUE(ads->coversScreen());
  // 5.2 s in all: the video closes by itself after its countdown and counts as watched, so the
  // reward scene follows without a click.
  seconds(0.3f);
  EXPECT_EQ(scene(), "chooseReward");
}

}  // namespace
}  // namespace zuvo::test
