// The house-advert stand-in: which requests are filled, when they answer,
// and the unit ids the manager asks for.
#include <string>

#include "ads/advert_test_support.h"
#include "ads/house_advert.h"

namespace zuvo::test {
namespace {

TEST(FillPattern, FillsItsShareOfRequestsEvenlyStartingWithTheFirst) {
  // A rate of 0.25 fills requests 1 and 5 of the six. Rates outside 0 to 1 act like the nearer
  // end: -3 as 0, 7 as 1.
  const std::pair<float, std::string> cases[] = {
      {1, "111111"}, {0, "000000"}, {0.5f, "101010"}, {0.25f, "100010"}, {-3, "000000"}, {7, "111111"}};
  for (const auto& [rate, expected] : cases) {
    FillPattern fill;
    fill.setRate(rate);
    std::string got;
    for (size_t k = 0; k < expected.size(); ++k) got += fill.next() ? '1' : '0';
    EXPECT_EQ(got, expected) << rate;
  }
}

TEST(HouseAdvert, AnswersOnlyAfterItsLoadTimeAndOnce) {
  HouseAdvert ad;
  // Requested at 10 with a load time of 1, so the answer is due at 11 and is reported by a single
  // answerDue call.
  ad.request("unit", true, 10, 1);
  EXPECT_FALSE(ad.answerDue(10.9f));
  EXPECT_FALSE(ad.canShow());
  EXPECT_TRUE(ad.answerDue(11));
  EXPECT_FALSE(ad.answerDue(12));
  EXPECT_TRUE(ad.canShow());
  // Shown at 20 for 5 seconds, the reward is earned from 25 on; 24.9 is just too early.
  ad.show(20, 5);
  EXPECT_FALSE(ad.canShow());
  EXPECT_FALSE(ad.close(24.9f)) << "closed before the countdown: no reward";
  EXPECT_EQ(ad.state(), AdvertState::Empty);
}

TEST(HouseAdvert, AnEmptyUnitIdOrNoFillFailsWithItsReason) {
  const struct {
    const char* unit;
    bool filled;
    const char* error;
  } cases[] = {{"", true, "no ad unit id"}, {"unit", false, "no fill"}};
  for (const auto& c : cases) {
    HouseAdvert ad;
    ad.request(c.unit, c.filled, 0, 1);
    ASSERT_TRUE(ad.answerDue(1));
    EXPECT_EQ(ad.state(), AdvertState::Failed);
    EXPECT_EQ(ad.error(), c.error);
    // Closing at 10 is well past 1 + 5, so the refusal comes from the failed state and not from
    // the countdown.
    ad.show(1, 5);
    EXPECT_FALSE(ad.close(10)) << "a failed advert cannot be shown";
  }
}

class AdvertIds : public AdvertTest {};

TEST_F(AdvertIds, TheBuildSettingsNameTheUnitsAndForceTestPicksTheTestOnes) {
  for (bool forceTest : {false, true}) {
    AdManager::Instance = nullptr;
    if (GameObject* old = engine.find("AdManager")) engine.destroy(old);
    frame();
    GameObject* o = keep("AdManager");
    // The object stays inactive until forceTest is set, because the manager picks its ids when it
    // wakes.
    o->setActive(false);
    o->addComponent<AdManager>()->forceTest = forceTest;
    o->setActive(true);
    frame();
    EXPECT_EQ(AdManager::myRewardedVideoID, forceTest ? "test-rewarded" : "zuvo-house-rewarded");
    EXPECT_EQ(AdManager::myInterstitialID, forceTest ? "test-interstitial" : "zuvo-house-interstitial");
    EXPECT_EQ(AdManager::myAppID, "zuvo-house-app") << "the app id is never swapped";
    EXPECT_EQ(AdManager::Instance->rewardedAd().unitId(), AdManager::myRewardedVideoID);
  }
}

}  // namespace
}  // namespace zuvo::test
