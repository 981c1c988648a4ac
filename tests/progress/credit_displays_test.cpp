// The credit readouts: the game-over count-up, the bank beside it, the
// in-round bell at each bonus step, and the bank and unlock lines.
#include <climits>

#include "common/service_slot.h"
#include "progress/credit_bell.h"
#include "progress/credit_displays.h"
#include "progress/economy_test_support.h"
#include "progress/gain_credits.h"

namespace zuvo::test {
namespace {

// Checks how a round's credits reach the screen, first through the pure step functions and then on
// live displays. Ending a round puts the whole deposit into totalMoney and plusMoney at once; the
// gain line then counts it up frame by frame, with MoneyCounter ending at the same figure, and the
// bank line shows the old bank plus what has been counted so far. The bell and the plain bank and
// unlock lines run on the same fixture, which needs its managers and scene in place before a
// display is made.
TEST(CountUp, EveryTotalIsReachedExactlyWithoutOvershootInAboutTwentyEightFrames) {
  for (int total : {1, 2, 27, 28, 29, 55, 100, 5599, 123457, INT_MAX}) {
    SCOPED_TRACE(total);
    int shown = 0, frames = 0;
    // The cap ends the loop for a step that advances too slowly: INT_MAX in steps of 1 would take
    // two billion frames.
    while (shown < total && frames < 1000) {
      const int next = countUpStep(shown, total);
      ASSERT_GT(next, shown);
      ASSERT_LE(next, total);
      shown = next;
      ++frames;
    }
    EXPECT_EQ(shown, total);
    // The bounds fit whole-number steps of total / 28, at least 1. 55 moves by 1 and takes 55
    // frames; 5599 moves by 199, reaches 5572 after 28 frames and needs a 29th for the last 27.
    // From 28 * 28 up, the remainder always fits in one more step.
    EXPECT_LE(frames, total >= 28 * 28 ? 29 : 55);
  }
  EXPECT_EQ(countUpStep(0, 3000, 25), 120) << "the payout counter's steps";
  EXPECT_EQ(countUpStep(0, 3000, 0), 3000) << "no divisor: at once";
}

class CreditDisplays : public EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    useBareScenes({"splash", "mall"});
    makeEconomy();
    enterScene("mall");
  }
};

TEST_F(CreditDisplays, TheCountUpWaitsForTheRestartPhaseThenCountsOnceToTheRoundsCredits) {
  settings().setInt("MoneyCounter", 900);  // left over by an earlier round
  settings().setInt("totalMoney", 1000);
  startRound();
  GainCredits* gain = display<GainCredits>("Gain");
  BankAnim* bankLine = display<BankAnim>("Bank");
  EXPECT_EQ(settings().getInt("MoneyCounter"), 0) << "a new round has counted nothing";
  frame();
  EXPECT_EQ(textOf(*bankLine), "CURRENT CREDITS: 1000");

  endRoundAt(5.5f);  // 110 credits
  const int plus = settings().getInt("plusMoney");
  ASSERT_EQ(plus, 110);
  ASSERT_EQ(bank(), 1110);
  frame();
  EXPECT_EQ(textOf(*bankLine), "CURRENT CREDITS: 1000") << "the deposit shows only as it is counted";
  EXPECT_EQ(gain->laske, 0) << "nothing before the restart phase";
  seconds(2.8f);
  ASSERT_TRUE(gm->restart);
  // 110 / 28 gives steps of 3: 36 frames reach 108 and the 37th adds the last 2, so 40 frames also
  // cover the silence afterwards.
  for (int f = 0; f < 40; ++f) {
    frame();
    EXPECT_LE(gain->laske, plus);
    // Checked after each frame, so the bank line must not lag behind the gain line.
    EXPECT_EQ(textOf(*bankLine), "CURRENT CREDITS: " + std::to_string(1000 + gain->laske));
  }
  EXPECT_EQ(textOf(*gain), "+110 CREDITS");
  EXPECT_EQ(settings().getInt("MoneyCounter"), 110);
  EXPECT_EQ(textOf(*bankLine), "CURRENT CREDITS: 1110");
  EXPECT_EQ(sounds->count("Money"), 37) << "one tick per counting frame (steps of 3, the last one short), then silence";
}

TEST_F(CreditDisplays, ABankLineThatStartsAfterTheDepositDoesNotCountItTwice) {
  settings().setInt("totalMoney", 1000);
  startRound();
  display<GainCredits>("Gain");
  endRoundAt(5.5f);
  seconds(3.5f);
  // This line starts with the deposit already in the bank, so adding the counter would show 1220.
  BankAnim* late = display<BankAnim>("Late bank");
  frame();
  EXPECT_EQ(late->pankki, 1110);
  EXPECT_EQ(textOf(*late), "CURRENT CREDITS: 1110") << "the counter left at 110 is not added again";
}

TEST(BankDuringCountUp, CountsOnlyTheDepositAndOnlyUpToIt) {
  // 1110 - 110 + 50 = 1050. The counted part is held between 0 and the deposit, so 999 counts as
  // 110 and -4 as 0; with false, or with no deposit, the bank is shown whole.
  EXPECT_EQ(bankDuringCountUp(1110, 110, 50, true), 1050);
  EXPECT_EQ(bankDuringCountUp(1110, 110, 999, true), 1110);
  EXPECT_EQ(bankDuringCountUp(1110, 110, -4, true), 1000);
  EXPECT_EQ(bankDuringCountUp(1110, 110, 50, false), 1110);
  EXPECT_EQ(bankDuringCountUp(1110, 0, 50, true), 1110);
}

TEST_F(CreditDisplays, NoCreditsShowABlankLine) {
  startRound();
  GainCredits* gain = display<GainCredits>("Gain");
  gm->gameStarted = false;  // a round that never started pays nothing
  endRoundAt(40);
  gm->gameStarted = true;
  seconds(3);
  EXPECT_EQ(textOf(*gain), " ");
}

TEST_F(CreditDisplays, TheBellRingsAtEachBonusStepWithTheStepBonusSinceTheLastRing) {
  startRound();
  CreditBell* bell = display<CreditBell>("Bell");
  EXPECT_EQ(textOf(*bell), " ");
  EXPECT_EQ(bell->getComponent<TextMesh>()->color.a, 0);
  struct Ring {
    float time;
    const char* shown;
  } rings[] = {{29.9f, " "}, {30.0f, "+750 CREDITS"}, {59.9f, "+750 CREDITS"}, {60, "+1500 CREDITS"},
               {90, "+2250 CREDITS"}, {120, "+3000 CREDITS"}};
  int expectedBells = 0;
  for (const Ring& r : rings) {
    SCOPED_TRACE(r.time);
    // The round clock reads r.time (or 1 us more) next frame.
    gm->gameStartedAtUs = Time::timeUs() + 16666 - static_cast<int64_t>(static_cast<double>(r.time) * 1e6);
    frame();
    // Exact comparison works here because whole seconds have exact float values.
    expectedBells += r.time == 30.0f || r.time == 60 || r.time == 90 || r.time == 120;
    EXPECT_EQ(textOf(*bell), r.shown);
    EXPECT_EQ(sounds->count("Bell"), expectedBells);
  }
  // Angles read from 0 to 360, so a tilt of -5 comes back as 355; both ends together mean at most
  // 5 degrees either way.
  const float tilt = bell->transform().localEulerAngles().z;
  EXPECT_TRUE(tilt <= 5.001f || tilt >= 354.999f) << tilt;
  const float alpha = bell->getComponent<TextMesh>()->color.a;
  // Sixty frames are one second, which takes 0.5 off the alpha; 0.45 leaves room for rounding.
  frame(60);
  EXPECT_LT(bell->getComponent<TextMesh>()->color.a, alpha - 0.45f) << "fades at 0.5 a second";
}

TEST_F(CreditDisplays, ABellWithNoBonusStepsStaysSilent) {
  startRound();
  gm->bonusPorras = 0;
  CreditBell* bell = display<CreditBell>("Bell");
  // 45 s is past the 30 s step that rings in the test above, so the silence comes from the zero
  // setting.
  gm->gameStartedAtUs = Time::timeUs() - 45'000'000;
  frame(3);
  EXPECT_EQ(sounds->count("Bell"), 0);
  EXPECT_EQ(textOf(*bell), " ");
  gm->bonusPorras = 30;
  gm->bonusRajoitin = 0;
  frame(3);
  EXPECT_EQ(sounds->count("Bell"), 0);
}

TEST_F(CreditDisplays, BankAndUnlockLinesUseTheLocalizedPrefix) {
  settings().setInt("totalMoney", 1234);
  CurrentCredits* credits = display<CurrentCredits>("Credits");
  CurrentCreditsCS* creditsCS = display<CurrentCreditsCS>("CreditsCS");
  UnlockCount* unlocks = display<UnlockCount>("Unlocks");
  frame();
  EXPECT_EQ(textOf(*credits), "CURRENT CREDITS: 1234");
  EXPECT_EQ(textOf(*creditsCS), "CURRENT CREDITS: 1234");
  EXPECT_EQ(textOf(*unlocks), "UNLOCKED: 2/58");
  // What restores unlocks finds the display to have it count again.
  UnlockCounter* counter = ServiceSlot<UnlockCounter>::find();
  ASSERT_EQ(counter, unlocks) << "the display makes itself known";
  settings().setInt("totalMoney", 2000000000);
  settings().setInt("Language", 1);
  CurrentCredits* french = display<CurrentCredits>("French");
  frame();
  EXPECT_EQ(textOf(*french), "VOS CRÉDITS: 999999999") << "the bank is clamped when a readout starts";
  // The older line follows the clamped number but keeps its English prefix, so a language change
  // does not reach a readout already running.
  EXPECT_EQ(textOf(*credits), "CURRENT CREDITS: 999999999");
}

}  // namespace
}  // namespace zuvo::test
