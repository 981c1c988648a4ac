// The restart phase after a game over, restarts with their interstitial
// break, and reloads that must not carry the last round's game over along.
#include "common/my_scene_loader.h"
#include "round/round_test_support.h"

namespace zuvo::test {
namespace {

class RestartTest : public RoundTest {
 protected:
  void SetUp() override {
    RoundTest::SetUp();
    useBareScenes({"splash", "mall"});
    makeManagers();
    enterScene("mall");
    startRound();
  }
  // A loaded stage starts its round (what the stage's loader does).
  void reloadAndStart() {
    MySceneLoader::Reload();
    engine.scenes().processRequests();
    startRound();
  }
  int framesUntilReload() {
    for (int n = 1; n <= 600; ++n) {
      frame();
      if (Time::timeSinceLevelLoad() == 0) return n;
    }
    return -1;
  }
};

TEST_F(RestartTest, TheRestartPhaseOpensTwoPointEightSecondsAfterGameOver) {
  seconds(5);
  gm->GameOver();
  frame(167);
  EXPECT_FALSE(gm->restart);
  frame(1);
  EXPECT_TRUE(gm->restart);
}

TEST_F(RestartTest, TheRestartPhaseWaitsWhilePaused) {
  gm->GameOver();
  Time::setTimeScale(0);
  seconds(10);
  EXPECT_FALSE(gm->restart);
  Time::setTimeScale(1);
  seconds(2.8f);
  EXPECT_TRUE(gm->restart);
}

TEST_F(RestartTest, AReloadRightAfterAGameOverStartsACleanRound) {
  // The settings layer ends the round and reloads the stage at once.
  seconds(3);
  gm->GameOver();
  Time::setTimeScale(1);
  reloadAndStart();
  seconds(4);
  EXPECT_FALSE(gm->gameOver);
  EXPECT_FALSE(gm->restart) << "the old round's restart phase must not open the new round's game-over screen";
}

TEST_F(RestartTest, AStaleRestartPhaseDoesNothingOutsideAGameOver) {
  gm->GameOver();
  gm->gameOver = false;  // e.g. a start without the start routine
  seconds(3);
  EXPECT_FALSE(gm->restart);
}

TEST_F(RestartTest, RestartReloadsAfterOneRealSecondAndIgnoresRepeats) {
  gm->GameOver();
  seconds(3);
  gm->Restart();
  gm->Restart();
  EXPECT_TRUE(gm->manualRestart);
  EXPECT_EQ(framesUntilReload(), 60);
  EXPECT_EQ(framesUntilReload(), -1) << "one reload only";
  startRound();
  EXPECT_FALSE(gm->manualRestart);
  EXPECT_FALSE(gm->gameOver);
}

TEST_F(RestartTest, TheFourthRestartAndEveryLaterOneShowAnInterstitialUntilOneWasShown) {
  auto* ads = keep("Adverts")->addComponent<RecordingAdverts>();
  std::vector<int> shownAt;
  for (int restartNo = 1; restartNo <= 7; ++restartNo) {
    gm->GameOver();
    seconds(3);
    const int before = ads->count("ShowInterstitial");
    gm->Restart();
    seconds(1);
    startRound();
    if (ads->count("ShowInterstitial") > before) shownAt.push_back(restartNo);
    if (restartNo == 5) gm->InterstitialDone();
  }
  EXPECT_EQ(shownAt, (std::vector<int>{4, 5}));
  EXPECT_EQ(ads->count("TuhoaBanneri"), 7);
  EXPECT_EQ(ads->count("RequestBanner"), 7);
  EXPECT_EQ(ads->count("GameStart"), 7);
}

TEST_F(RestartTest, WithoutAnAdvertManagerTheRoundStillRestarts) {
  for (int restartNo = 1; restartNo <= 5; ++restartNo) {
    gm->GameOver();
    seconds(3);
    ASSERT_TRUE(gm->restart);
    gm->Restart();
    ASSERT_EQ(framesUntilReload(), 60) << restartNo;
    startRound();
  }
  EXPECT_EQ(gm->playCount, 5);
}

}  // namespace
}  // namespace zuvo::test
