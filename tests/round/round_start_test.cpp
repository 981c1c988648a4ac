// Starting a round: the stage's catalogue values, the reset of the round
// state, the round clock and the counters.
#include "platform/physics/gravity.h"
#include "round/round_test_support.h"
#include "common/stage_catalogue.h"

namespace zuvo::test {
namespace {

// Checks what startRound, meaning Start followed by GameStart, sets up and what it clears on a
// manager that lives on between rounds. Because the same gm is reused, tests dirty its state or
// enter another scene and start again, then look for leftovers. Time passes only through frame and
// seconds, at 60 frames per second, so clock values can be worked out exactly.
class RoundStart : public RoundTest {
 protected:
  void SetUp() override {
    RoundTest::SetUp();
    useBareScenes({"splash", "mall", "beach", "moon", "holiday", "desert", "sandbox"});
    makeManagers();
  }
};

TEST_F(RoundStart, AppliesTheStagePageBoundsAndGravityAndKeepsBoundsOffStage) {
  struct Step {
    const char* scene;
    int page;
    StageBounds bounds;
    float gravity;
  };
  // Run in this order: the off-stage scene keeps the bounds of the round before it.
  const Step steps[] = {
      {"beach", 11, {96, -110, -389, 363}, -15},
      {"sandbox", 1, {96, -110, -389, 363}, -15},
      {"moon", 16, {80, -70, -75, 75}, -9.81f},
      {"mall", 2, {110, -110, -110, 110}, -15},
      {"holiday", 1, {80, -75, -65, 90}, -15},
  };
  // Going from the moon's -9.81 back to the mall's -15 also shows that gravity is set anew at the
  // start of a round and does not linger.
  for (const Step& s : steps) {
    SCOPED_TRACE(s.scene);
    enterScene(s.scene);
    startRound();
    EXPECT_EQ(gm->alkuMenu, s.page);
    EXPECT_EQ((StageBounds{gm->top, gm->bottom, gm->left, gm->right}), s.bounds);
    EXPECT_EQ(Physics::gravity().y, s.gravity);
  }
}

TEST_F(RoundStart, ClearsTheLastRoundAndStoresTheSelection) {
  enterScene("mall");
  startRound();
  gm->Add(4);
  gm->CarCrash();
  gm->EnemyCalculate(3);
  gm->CivilianCalculate(2);
  gm->ZombieCalculate(5);
  gm->ZombieScore(1);
  seconds(2);
  gm->GameOver();
  // Set after the game over, so the values found in the settings below can only have been stored
  // by the next start.
  gm->lastSelectedCar = 3;
  gm->lastSelectedStage = 9;
  // The mode is read from the settings at the round's start; changing the key during a round is
  // not tested here.
  settings().setInt("Zuvocalypse", 1);

  startRound();
  EXPECT_FALSE(gm->gameOver);
  EXPECT_TRUE(gm->gameStarted);
  EXPECT_EQ(gm->score, 0);
  EXPECT_EQ(gm->thisRoundWrecks, 0);
  EXPECT_EQ(gm->currentEnemies, 0);
  EXPECT_EQ(gm->currentCivilians, 0);
  EXPECT_EQ(gm->currentZombies, 0) << "live zombies of the last round do not count against this one";
  EXPECT_EQ(gm->zombiescore, 0);
  EXPECT_FALSE(gm->newRecord);
  EXPECT_EQ(gm->time, 0);
  EXPECT_EQ(gm->lapsDone, -1);
  EXPECT_TRUE(gm->isZuvocalypse);
  EXPECT_FLOAT_EQ(gm->nextTrackingMark, Time::time() + 6);
  EXPECT_EQ(settings().getInt("PlayerCar"), 3);
  EXPECT_EQ(settings().getInt("lastPlayedStage"), 9);
}

TEST_F(RoundStart, TheClockRunsOnScaledTimeAndStopsAtGameOver) {
  enterScene("mall");
  startRound();
  seconds(10);
  EXPECT_FLOAT_EQ(gm->time, 10);
  EXPECT_FLOAT_EQ(gm->getTime(), 10);
  EXPECT_EQ(gm->getFormattedTime(), "00:10.00");
  // Frames still run at scale 0, but they add no game time, and the round clock follows game time.
  Time::setTimeScale(0);
  seconds(5);
  EXPECT_FLOAT_EQ(gm->time, 10) << "a paused round does not advance";
  Time::setTimeScale(1);
  gm->GameOver();
  seconds(1);
  EXPECT_FLOAT_EQ(gm->time, 10);
}

TEST_F(RoundStart, CountersNeverDropBelowZero) {
  enterScene("mall");
  startRound();
  gm->EnemyCalculate(2);
  // 2 - 5 would be -3; the counter stops at 0.
  gm->EnemyCalculate(-5);
  gm->CivilianCalculate(-1);
  gm->ZombieCalculate(1);
  gm->ZombieCalculate(-3);
  EXPECT_EQ(gm->currentEnemies, 0);
  EXPECT_EQ(gm->currentCivilians, 0);
  EXPECT_EQ(gm->currentZombies, 0);
  gm->EnemyCalculate(INT_MAX);
  // A plain sum would overflow a signed int, so the counter has to saturate at INT_MAX.
  gm->EnemyCalculate(INT_MAX);
  EXPECT_EQ(gm->currentEnemies, INT_MAX);
}

TEST_F(RoundStart, ZombieHitsAddTheRunningTallyAndStepTheAchievement) {
  enterScene("mall");
  startRound();
  for (int hit = 0; hit < 3; ++hit) gm->ZombieScore(1);
  // The tally goes 1, 2, 3 and each hit adds its current value to the stored count, which gives 6
  // for three hits. The achievement moves by one step per hit.
  EXPECT_EQ(settings().getInt("ZombieKillCount"), 1 + 2 + 3);
  EXPECT_EQ(services->calls, std::vector<std::string>(3, "increment achievement_zombie_splasher_10_000 1"));
}

TEST_F(RoundStart, LapStagesAndTheZuvocalypsePositionSamples) {
  enterScene("desert");
  startRound();
  EXPECT_TRUE(gm->levelHasLapSystem) << "a lap stage runs the lap system";
  EXPECT_EQ(gm->totalCheckpoints, 0) << "with the gates its scene holds: none here";
  settings().setInt("Zuvocalypse", 1);
  GameObject* car = engine.createObject("car");
  car->transform().setPosition({5, 0, 7});
  gm->MarkPlayer(&car->transform());
  // A second start is needed for the round to pick up the mode stored above; the 6 s count from
  // here.
  startRound();
  seconds(5.9f);
  EXPECT_EQ(gm->getRecentPlayerPos(), Vec3());
  // 5.9 + 0.2 = 6.1 s, just past the first sampling mark.
  seconds(0.2f);
  EXPECT_EQ(gm->getRecentPlayerPos(), (Vec3{5, 0, 7})) << "the first sample is taken 6 s into the round";
  // Moved before it is destroyed, so a sample taken from the dead car would show up as {9, 0, 9}.
  car->transform().setPosition({9, 0, 9});
  engine.destroy(car);
  seconds(4);
  EXPECT_EQ(gm->getRecentPlayerPos(), (Vec3{5, 0, 7})) << "a player that is gone is not sampled";
}

}  // namespace
}  // namespace zuvo::test
