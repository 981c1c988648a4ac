// The end of a round: credits into the bank, the stage records, the survival
// achievements and the leaderboard submission, and when none of it happens.
#include <set>

#include "round/round_report.h"
#include "round/round_test_support.h"

namespace zuvo::test {
namespace {

// Ends rounds at chosen times and checks what each one leaves behind in the settings, the progress
// store, the statistics and the recorded service calls. The fixture enters a stage and starts a
// round, so a test can set a score or a flag and end the round at once. The expected credits are
// 20 a second plus 750 times k for the k-th full half minute. Other tests cover what must not pay:
// a second game over, a round ended on foot, and a game over in the menus.
class GameOverTest : public RoundTest {
 protected:
  void SetUp() override {
    RoundTest::SetUp();
    useBareScenes({"splash", "mall", "holiday", "title"});
    makeManagers();
    enterScene("mall");
    startRound();
  }
  std::vector<std::string> callsThat(bool submissions) const {
    std::vector<std::string> out;
    // rfind with position 0 can match only at the start, so this tests for the prefix "submit".
    // Every recorded call lands in exactly one of the two groups.
    for (auto& c : services->calls)
      if ((c.rfind("submit", 0) == 0) == submissions) out.push_back(c);
    return out;
  }
  std::vector<std::string> achievementCalls() const { return callsThat(false); }
  std::vector<std::string> submissions() const { return callsThat(true); }
};

TEST_F(GameOverTest, SurvivalTimePaysCreditsAndUnlocksItsAchievement) {
  struct Case {
    float t;
    int credits;
    const char* achievement;  // "" for none
  };
  // At 90 s three half minutes are full: 90 * 20 + 750 * (1 + 2 + 3) = 6300. At 180 s it is 3600 +
  // 750 * 21 = 19350. At 29.9 s no half minute is full, which leaves 598.
  const Case cases[] = {{29.9f, 598, ""},
                        {30.0f, 1350, "byName achievement_mall_noob"},
                        {89.9f, 1798 + 750 * 3, "byName achievement_mall_noob"},
                        {90.0f, 6300, "byName achievement_mall_pro"},
                        {180.0f, 19350, "byName achievement_mall_survivalist"}};
  int bank = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    services->calls.clear();
    startRound();
    endRoundAt(c.t);
    // plusMoney holds the credits of the last round alone, while totalMoney adds up over the
    // cases, so the expected bank is carried along.
    bank += c.credits;
    EXPECT_EQ(settings().getInt("plusMoney"), c.credits);
    EXPECT_EQ(settings().getInt("totalMoney"), bank);
    EXPECT_EQ(store->getMoneyCount(), bank);
    std::vector<std::string> expected;
    if (*c.achievement) expected.push_back(c.achievement);
    EXPECT_EQ(achievementCalls(), expected);
  }
}

TEST_F(GameOverTest, ExactTimeAndScoreAchievements) {
  gm->score = 6;
  // Below 30 s no survival achievement is earned, so the list holds just the one for the time and
  // the one for the score. The second round misses both by one step, 19.96 s and a score of 7.
  endRoundAt(19.95f);
  EXPECT_EQ(achievementCalls(), (std::vector<std::string>{"unlock achievement_never_forget", "unlock achievement_6__1"}));
  services->calls.clear();
  startRound();
  gm->score = 7;
  endRoundAt(19.96f);
  EXPECT_TRUE(achievementCalls().empty());
}

TEST_F(GameOverTest, SecondGameOverDepositsNothingMore) {
  endRoundAt(60);
  // A second game over that was counted would store 120 as the record and pay again; the bank must
  // stay at 60 * 20 + 750 * 3 = 3450.
  gm->time = 120;
  gm->GameOver();
  EXPECT_EQ(settings().getInt("totalMoney"), 3450);
  EXPECT_EQ(settings().getFloat("mall_time"), 60);
}

TEST_F(GameOverTest, ANewBestTimeIsStoredAndSubmittedInMillisecondsTiesToEven) {
  // 12.5 ms and 13.5 ms round to the even neighbour.
  const std::pair<float, const char*> cases[] = {{0.0125f, "submit leaderboard_mall 12"},
                                                 {0.0135f, "submit leaderboard_mall 14"},
                                                 {75.2584f, "submit leaderboard_mall 75258"}};
  // The times rise from case to case, so each one beats the record left by the one before it.
  for (auto [t, submission] : cases) {
    services->calls.clear();
    startRound();
    endRoundAt(t);
    EXPECT_TRUE(gm->newRecord) << t;
    EXPECT_EQ(settings().getFloat("mall_time"), t);
    EXPECT_EQ(store->getData().at("mall").timeRecord, t);
    EXPECT_EQ(submissions(), std::vector<std::string>{submission});
  }
  // Entry 0 is mall, as in the stage list, and holds the best of the three times.
  EXPECT_EQ(stats->statistiikka[0].highscore, 75.2584f);
}

TEST_F(GameOverTest, AnEqualTimeIsNoRecord) {
  endRoundAt(40);
  // Drops the submission of the first round, which was a record, so that only the repeated time is
  // judged.
  services->calls.clear();
  startRound();
  endRoundAt(40);
  EXPECT_FALSE(gm->newRecord);
  EXPECT_TRUE(submissions().empty());
}

TEST_F(GameOverTest, ScoreRecordRisesOnlyOnAHigherScore) {
  gm->score = 5;
  endRoundAt(10);
  startRound();
  gm->score = 3;
  endRoundAt(10);
  EXPECT_EQ(settings().getInt("mall_score"), 5);
}

TEST_F(GameOverTest, OnFootAtTheEndEarnsNothingButKeepsTheRecord) {
  gm->gameStarted = false;
  // Walking at the end cancels the pay, which would have been 900 + 750 for 45 s, but not the time
  // record. The game over also clears this flag.
  gm->dummyIsWalking = true;
  endRoundAt(45);
  EXPECT_EQ(settings().getInt("plusMoney"), 0);
  EXPECT_EQ(settings().getInt("totalMoney"), 0);
  EXPECT_EQ(settings().getFloat("mall_time"), 45);
  EXPECT_FALSE(gm->dummyIsWalking);
}

TEST_F(GameOverTest, TheHolidayStageKeepsItsRecordAndSubmitsToNoBoard) {
  enterScene("holiday");
  startRound();
  endRoundAt(50);
  EXPECT_EQ(settings().getFloat("holiday_time"), 50);
  // The submission call is still made for holiday, with 50 s sent as 50000 ms.
  EXPECT_EQ(submissions(), std::vector<std::string>{"submit  50000"});
}

TEST_F(GameOverTest, ARoundLeftForTheMenusPaysNothingWhenTheMenusEndIt) {
  // The settings layer ends rounds from the menus too; a round left without a
  // game over leaves its clock running there.
  seconds(40);
  // Leaves the stage with no game over, so the clock carries on: 40 s here and 20 s in the menu
  // would be worth 3450 if they counted.
  enterScene("title");
  seconds(20);
  gm->GameOver();
  EXPECT_TRUE(gm->gameOver);
  EXPECT_EQ(settings().getInt("totalMoney"), 0);
  EXPECT_FALSE(settings().hasKey("title_time"));
  EXPECT_FALSE(settings().hasKey("mall_time"));
  EXPECT_TRUE(services->calls.empty());
  seconds(3);
  EXPECT_TRUE(gm->restart) << "the restart phase still follows";
}

TEST_F(GameOverTest, AGameOverInTheMenusBeforeAnyRoundPaysNothing) {
  endRoundAt(50);
  // The bank already holds the 1750 from the 50 s round, so the check is that it does not change,
  // not that it is 0.
  const int bank = settings().getInt("totalMoney");
  enterScene("title");
  gm->Start();  // the menus after boot: running clock, no round
  seconds(100);
  gm->GameOver();
  EXPECT_EQ(settings().getInt("totalMoney"), bank);
  EXPECT_FALSE(settings().hasKey("title_time"));
  EXPECT_FALSE(settings().hasKey("title_score"));
}

TEST_F(GameOverTest, WithoutProgressStoreOrStatisticsTheRoundStillEnds) {
  engine.destroy(&store->gameObject());
  engine.destroy(&stats->gameObject());
  // A frame passes with both objects destroyed before the next round starts.
  frame();
  startRound();
  endRoundAt(35);
  // The deposit and the record go to the settings even when no progress store or statistics object
  // is there to take them.
  EXPECT_EQ(settings().getInt("plusMoney"), 700 + 750);
  EXPECT_EQ(settings().getFloat("mall_time"), 35);
  seconds(3);
  EXPECT_TRUE(gm->restart);
}

TEST_F(GameOverTest, TheRoundReportCarriesTheDepositAndTheRecord) {
  std::vector<RoundReport> reports;
  setRoundEndListener([&](const RoundReport& r) { reports.push_back(r); });
  settings().setInt("totalMoney", 100);
  gm->lastSelectedCarSet = 2;
  gm->lastSelectedCar = 2;
  gm->CarCrash();
  endRoundAt(30);
  // The second call must not send a second report; exactly one is expected below.
  gm->GameOver();
  // The listener holds a reference to the local vector, so it is removed before the test can
  // return. It comes ahead of the ASSERT because a failing ASSERT leaves the function at once.
  setRoundEndListener({});
  ASSERT_EQ(reports.size(), 1u);
  const RoundReport& r = reports[0];
  EXPECT_EQ(r.stage, "mall");
  EXPECT_EQ(r.vehicle, "TRIKE");
  EXPECT_EQ(r.time, 30);
  EXPECT_EQ(r.wrecks, 1);
  EXPECT_EQ(r.credits, 1350);
  // The bank in the report is the one after the deposit: 100 + 1350.
  EXPECT_EQ(r.bank, 1450);
  EXPECT_EQ(r.bestTime, 30);
  EXPECT_TRUE(r.newRecord);
  EXPECT_EQ(r.unlocked, 2);
}

TEST_F(GameOverTest, AStoredTimeThatIsNoNumberDoesNotBlockNewRecords) {
  // Any comparison with NaN is false, so a plain "greater than the stored time" would never accept
  // a new record again.
  settings().setFloat("mall_time", std::numeric_limits<float>::quiet_NaN());
  LogCapture logs;
  endRoundAt(12);
  EXPECT_EQ(settings().getFloat("mall_time"), 12);
  EXPECT_TRUE(logs.contains("mall_time"));
}

// Keeps the keys each save hands to the file.
class SaveLog final : public SettingsBackend {
 public:
  explicit SaveLog(std::vector<std::set<std::string>>& saves) : saves_(saves) {}
  SettingMap load() override { return {}; }
  bool write(const SettingChanges& changes) override {
    std::set<std::string> keys;
    // Copies the key strings, so the log does not depend on the change set after this call
    // returns.
    for (const auto& [key, value] : changes.upserts) keys.insert(*key);
    saves_.push_back(std::move(keys));
    return true;
  }

 private:
  std::vector<std::set<std::string>>& saves_;
};

// A kill right after the deposit must not leave the credits banked but the
// record they came with unwritten (or the other way round).
TEST_F(GameOverTest, TheCreditsAndTheRecordAreSavedInOneTransaction) {
  std::vector<std::set<std::string>> saves;
  // The new store loads nothing, so no earlier mall_time exists and 42 s is sure to be a record.
  // It is put in after the round has started, which keeps earlier saves out of the log.
  engine.setSettings(std::make_unique<SettingsStore>(std::make_unique<SaveLog>(saves)));
  endRoundAt(42.0f);
  ASSERT_TRUE(gm->newRecord);
  ASSERT_FALSE(saves.empty());
  for (const char* key : {"totalMoney", "plusMoney", "mall_time"}) {
    // Only the first save is examined: a record that arrived in a second save would leave a gap in
    // which just the credits are on disk.
    EXPECT_TRUE(saves.front().count(key)) << key << " is not in the round's first save";
  }
}

}  // namespace
}  // namespace zuvo::test
