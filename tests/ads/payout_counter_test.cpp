// The "+N" payout counter for nothing paid, the largest scratch-card prize
// and an amount below its speed.
#include "ads/advert_test_support.h"
#include "progress/reward_window.h"

namespace zuvo::test {
namespace {

class PayoutCounter : public AdvertTest {};

TEST_F(PayoutCounter, ClimbsInStepsOfAnAmountOverSpeedAndEndsOnTheAmount) {
  const struct {
    int amount;
    int firstStep;    // shown after the first frame (at least 1)
    const char* end;  // the text once done
    int moneySounds;
  } cases[] = {{0, 0, " ", 0}, {50000, 2000, "+50000", 26}, {24, 1, "+24", 25}};
  for (const auto& c : cases) {
    GameObject* counter = engine.createObject("gain_money_complete_ad");
    counter->addComponent<TextMesh>();
    GainAdCredits* gain = counter->addComponent<GainAdCredits>();
    gain->amount = 0;
    frame();
    sounds->played.clear();
    store->GainMoney(c.amount);
    frame();
    EXPECT_EQ(gain->animatedNumbers, c.firstStep) << c.amount;
    frame(40);
    EXPECT_EQ(textOf(*gain), c.end) << c.amount;
    EXPECT_EQ(sounds->count("Money"), c.moneySounds) << c.amount;
    engine.destroy(counter);
    frame();
  }
}

}  // namespace
}  // namespace zuvo::test
