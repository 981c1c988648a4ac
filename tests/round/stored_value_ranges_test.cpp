// Values read back from the store stay inside what the game itself writes,
// whatever a damaged or edited settings file holds.
#include <climits>

#include "actors/pursuit_rules.h"
#include "common/stored_value_ranges.h"
#include "round/round_test_support.h"
#include "support/warning_capture.h"
#include "vehicles/car_records.h"

namespace zuvo::test {
namespace {

// Writes damaged or out-of-range values straight into the settings and checks what the game's own
// code reads back. The bank cases run through a whole round or through the store's spending calls,
// while the pursuer speed and the car counters go through their rule functions. The fixture makes
// the managers and enters "mall" because the bank cases need a live store and a round that can pay
// out. The closing test needs none of that and calls the clamp functions directly.
class StoredRanges : public RoundTest {
 protected:
  void SetUp() override {
    RoundTest::SetUp();
    useBareScenes({"splash", "mall", "title"});
    makeManagers();
    enterScene("mall");
  }
  int bank() { return settings().getInt("totalMoney"); }
};

// A round of 28.4 s pays 568 credits onto whatever bank is stored.
TEST_F(StoredRanges, TheBankStaysBetweenZeroAndItsLimit) {
  struct Case {
    int stored, after;
  };
  // INT_MIN and -1 count as 0, so the payout leaves 568. 999999000 has room for all of it, while
  // 999999999 has none and stays put. INT_MAX must come down to the limit before the payout, since
  // adding 568 to it would overflow an int.
  for (const Case c : {Case{INT_MIN, 568}, Case{-1, 568}, Case{0, 568}, Case{999999000, 999999568},
                       Case{999999999, 999999999}, Case{INT_MAX, 999999999}}) {
    SCOPED_TRACE(c.stored);
    settings().setInt("totalMoney", c.stored);
    test_support::WarningCapture warnings;
    startRound();
    endRoundAt(28.4f);
    EXPECT_EQ(bank(), c.after);
    EXPECT_EQ(store->getMoneyCount(), c.after);
    // The warning depends on the stored value, not on the sum: 999999999 loses its payout to the
    // limit but was itself in range, so it logs nothing.
    const bool outside = c.stored < 0 || c.stored > 999999999;
    EXPECT_EQ(warnings.contains("\"totalMoney\""), outside);
  }
}

TEST_F(StoredRanges, SpendingAndTheDisplayReadTheClampedBank) {
  settings().setInt("totalMoney", INT_MIN);
  store->UpdateBank();
  EXPECT_EQ(store->getMoneyCount(), 0);
  store->SpendMoney(1);
  EXPECT_EQ(store->getMoneyCount(), 0) << "nothing to spend";
  settings().setInt("totalMoney", INT_MAX);
  // The stored INT_MAX counts as 999999999, so spending exactly that leaves 0; working from the
  // raw value would leave 1147483648.
  store->SpendMoney(999999999);
  EXPECT_EQ(bank(), 0);
  settings().setInt("totalMoney", -7);
  store->MaxMoneyClamp();
  EXPECT_EQ(bank(), 0) << "the clamp writes the bank back";
}

TEST_F(StoredRanges, PursuerSpeedIsCappedAndBadSpeedsFallBack) {
  struct Case {
    const char* name;
    void (*store)(SettingsStore&);
    float speed;
  };
  const Case cases[] = {
      {"int max", [](SettingsStore& s) { s.setInt("ESpeed", INT_MAX); }, 40.0f},
      {"huge float", [](SettingsStore& s) { s.setFloat("ESpeed", 3e38f); }, 40.0f},
      {"new game speed", [](SettingsStore& s) { s.setFloat("ESpeed", 19.0f); }, 19.0f},
      {"stopped", [](SettingsStore& s) { s.setInt("ESpeed", 0); }, 0.0f},
      {"negative", [](SettingsStore& s) { s.setInt("ESpeed", INT_MIN); }, pursuit::kDefaultPursuerSpeed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::WarningCapture warnings;
    c.store(settings());
    EXPECT_EQ(pursuit::storedPursuerSpeed(), c.speed);
    // Silence is expected by resulting speed, so the negative case demands a warning only while
    // kDefaultPursuerSpeed is neither 19 nor 0. A stored 0 is a valid speed and is not replaced.
    EXPECT_EQ(warnings.lines.empty(), c.speed == 19.0f || c.speed == 0.0f);
  }
}

TEST_F(StoredRanges, CountersNeverStartBelowZero) {
  settings().setInt("WreckedCarCount", INT_MIN);
  car_records::addWreckScore(3);
  EXPECT_EQ(settings().getInt("WreckedCarCount"), 3);
  settings().setInt("StolenCars", -50);
  car_records::countStolenCar();
  EXPECT_EQ(settings().getInt("StolenCars"), 1);
}

// Keys without a range read as stored; ranged keys clamp on both sides.
TEST(StoredValueRanges, OnlyRangedKeysAreClamped) {
  test_support::WarningCapture warnings;
  EXPECT_EQ(clampStoredInt("Score", INT_MIN), INT_MIN);
  EXPECT_EQ(clampStoredInt("Shadows", 7), 1);
  EXPECT_EQ(clampStoredInt("Shadows", -7), 0);
  EXPECT_EQ(clampStoredInt("NagTime", 3), 3);
  EXPECT_EQ(clampStoredFloat("MusicVolume", 9.0f), 9.0f);
  EXPECT_TRUE(std::isnan(clampStoredFloat("ESpeed", std::nanf(""))));
  // The two warnings come from the "Shadows" calls, 7 cut to 1 and -7 raised to 0. The NaN speed
  // passes through unchanged and adds none.
  EXPECT_EQ(warnings.lines.size(), 2u);
}

}  // namespace
}  // namespace zuvo::test
