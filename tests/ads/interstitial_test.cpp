// Interstitials around restarts: when the round manager asks for one, what
// a closed one pays, and the overlay that covers the game while it shows.
#include <vector>

#include "ads/ad_buttons.h"
#include "ads/advert_test_support.h"
#include "input/menu_ctrl.h"

namespace zuvo::test {
namespace {

class InterstitialTest : public AdvertTest {
 protected:
  void startStage(float fillRate) {
    makeAdverts(fillRate);
    enterScene("mall");
    startRound();
  }
  // A short round, its game over and a tap once the restart phase is open.
  void roundThenRestart() {
    seconds(2);
    gm->GameOver();
    seconds(3);
    ASSERT_TRUE(gm->restart);
    gm->Restart();
  }
  // The stage reloads a second later and starts its next round.
  void finishRestart() {
    for (int n = 0; n < 120 && Time::timeSinceLevelLoad() > 0; ++n) frame();
    ASSERT_EQ(Time::timeSinceLevelLoad(), 0) << "the stage did not reload";
    startRound();
  }
};

TEST_F(InterstitialTest, TheFourthRestartShowsOneAndClosingItPaysAndStartsTheCountAgain) {
  startStage(1);
  std::vector<int> shownOn;
  for (int restart = 1; restart <= 9; ++restart) {
    roundThenRestart();
    if (ads->coversScreen()) {
      shownOn.push_back(restart);
      EXPECT_TRUE(ads->busy);
      frame(30);
      EXPECT_TRUE(ads->coversScreen()) << "a player's advert stays until closed";
      EXPECT_EQ(Time::timeScale(), 0) << "the game holds still under it";
      const int before = bank();
      engine.find("Advert_Close")->sendMessage("Click");
      EXPECT_EQ(bank(), before + 1000);
      EXPECT_EQ(gm->playCount, 0);
      EXPECT_FALSE(ads->busy);
      EXPECT_FALSE(ads->coversScreen());
      EXPECT_EQ(Time::timeScale(), 1);
    }
    finishRestart();
  }
  EXPECT_EQ(shownOn, (std::vector<int>{4, 8}));
}

TEST_F(InterstitialTest, WithNoneLoadedEveryRestartFromTheFourthAsksAndNothingShows) {
  startStage(0);
  for (int restart = 1; restart <= 6; ++restart) {
    roundThenRestart();
    EXPECT_FALSE(ads->coversScreen()) << restart;
    EXPECT_EQ(gm->playCount, restart) << "nothing closed, so the count goes on";
    finishRestart();
  }
  EXPECT_FALSE(ads->busy);
}

TEST_F(InterstitialTest, UnattendedRunsShowNoneSoTheirRoundsNeverWait) {
  startStage(1);
  ads->unattended = true;
  const int before = bank();
  for (int restart = 1; restart <= 5; ++restart) {
    roundThenRestart();
    EXPECT_FALSE(ads->coversScreen()) << restart;
    finishRestart();
  }
  EXPECT_EQ(gm->playCount, 5);
  EXPECT_GE(bank(), before);
  EXPECT_TRUE(ads->getInterstitialStatus()) << "one stays loaded for a player";
}

TEST_F(InterstitialTest, ALoadedInterstitialIsKeptAndNotRequestedAgain) {
  // Every second request is filled: the start's rewarded one, not the
  // round's interstitial, then the one asked for here.
  startStage(0.5f);
  waitForLoad();
  ASSERT_EQ(ads->interstitialAd().state(), AdvertState::Failed);
  ads->LoadInterstitialAd();
  waitForLoad();
  ASSERT_TRUE(ads->getInterstitialStatus());
  for (int k = 0; k < 3; ++k) ads->LoadInterstitialAd();
  waitForLoad();
  EXPECT_TRUE(ads->getInterstitialStatus()) << "a second request would have gone unfilled";
}

TEST_F(InterstitialTest, TheOverlaySwallowsTheMenuPickersWhileItShows) {
  startStage(1);
  ClickButtons* menu = menuPicker();
  Camera* menuCamera = menu->getComponent<Camera>();
  waitForLoad();
  frame();
  EXPECT_TRUE(menu->picksNow());
  ads->ShowInterstitial();
  ASSERT_TRUE(ads->coversScreen());
  frame();
  EXPECT_FALSE(menu->picksNow()) << "a tap on the advert must not reach the menu under it";
  EXPECT_TRUE(advertPicker->picksNow()) << "the advert's own close button still answers";
  EXPECT_EQ(menuCamera->cullingMask, ~(1 << kAdvertLayer)) << "only the advert's camera draws its layer";
  ads->CloseShownAdvert();
  frame();
  EXPECT_TRUE(menu->picksNow());
  EXPECT_FALSE(engine.find("HouseAdvert")) << "the overlay is hidden again";
}

TEST_F(InterstitialTest, AControllersConfirmClosesTheAdvertAndReachesNoMenuUnderIt) {
  // Every second request is filled: the start's rewarded one (not the
  // round's interstitial), then an interstitial, then no rewarded one.
  startStage(0.5f);
  ads->LoadInterstitialAd();
  ads->RequestRewardBasedVideo();
  waitForLoad();
  ASSERT_TRUE(ads->getInterstitialStatus());
  ASSERT_TRUE(ads->rewardedLoadFailed());
  // A menu confirm under the advert that would open "adFailed".
  GameObject* button = engine.createObject("Button_Ads");
  button->addComponent<ButtonAdsPls>();
  engine.createObject("Menu")->addComponent<MenuCtrl>()->targetButton = ObjectRef(button);
  seconds(1);
  ads->ShowInterstitial();
  frame();
  ASSERT_TRUE(ads->coversScreen());
  pressKey(Key::Return);
  EXPECT_FALSE(ads->coversScreen()) << "the confirm closes the advert";
  frame(2);
  EXPECT_EQ(scene(), "mall") << "and does not press the button under it";
  pressKey(Key::Return);
  frame(2);
  EXPECT_EQ(scene(), "adFailed") << "the next confirm reaches the menu again";
}

TEST_F(InterstitialTest, TheCountdownCountsWholeSecondsDownToTheCloseMark) {
  startStage(1);
  waitForLoad();
  ads->ShowInterstitial();
  TextMesh* countdown = engine.find("Countdown")->getComponent<TextMesh>();
  EXPECT_EQ(countdown->text, "5");
  seconds(1.5f);
  EXPECT_EQ(countdown->text, "4");
  seconds(4);
  EXPECT_EQ(countdown->text, "X");
}

}  // namespace
}  // namespace zuvo::test
