// The credit bonus for a round's survival time.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "round/credit_bonus.h"

namespace zuvo {
namespace {

// Pins the bonus as 20 credits a second plus 750 for each step, with the sum cut to whole credits.
// At 60 s that is 1200 + 3 * 750 = 3450, while 59.99 s still has one step and pays 1949.
TEST(CreditBonus, ShippedAmountsHoldInSinglePrecision) {
  const std::pair<float, int> cases[] = {{0, 0},        {10, 200},     {29.9f, 598},  {30, 1350},  {60, 3450},
                                         {90, 6300},    {120, 9900},   {180, 19350},  {300, 48750}, {59.99f, 1949}};
  for (auto [t, credits] : cases) EXPECT_EQ(creditBonus(t, {}), credits) << t;
}

TEST(CreditBonus, HugeTimesSaturateAndNonNumbersPayNothing) {
  EXPECT_EQ(creditBonus(67500, {}), INT_MAX) << "2 150 119 500 does not fit an int";
  EXPECT_EQ(creditBonus(1e30f, {}), INT_MAX);
  EXPECT_EQ(creditBonus(std::numeric_limits<float>::quiet_NaN(), {}), 0);
  // Infinity pays nothing, whereas a huge but finite time pays the most an int can hold.
  EXPECT_EQ(creditBonus(std::numeric_limits<float>::infinity(), {}), 0);
}

TEST(CreditBonus, NonPositiveDivisorsDropOnlyTheStepTerm) {
  CreditBonusParams p;
  p.bonusPorras = 0;
  // 90 * 20 = 1800 is left of the usual 6300.
  EXPECT_EQ(creditBonus(90, p), 1800);
  p = {};
  p.bonusRajoitin = 0;
  EXPECT_EQ(creditBonus(90, p), 1800);
  p.bonusRajoitin = -1;
  EXPECT_EQ(creditBonus(90, p), 1800);
}

TEST(CreditBonus, StepsMatchTheBellRings) {
  // The rings at 30, 60, 90, 120 s add 750, 1500, 2250, 3000 credits.
  const float steps[] = {1, 3, 6, 10};
  // The steps are running totals: 1, 3, 6, 10 grow by 1, 2, 3, 4, matching the rings.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(creditBonusSteps(30.0f * (k + 1), 30, 1.767f), steps[k]);
  EXPECT_EQ(creditBonusSteps(29.9f, 30, 1.767f), 0);
}

}  // namespace
}  // namespace zuvo
