// The comparison of a cloud copy with the local progress, by its numbers.
#include <gtest/gtest.h>

#include "social/cloud_merge_rules.h"
#include "social/cloud_test_support.h"

namespace zuvo::test {
namespace {

TEST(CloudMergeRules, CloudUnlocksLeaveOutTheFreeItemsAndMoneyIsTheGlobalBank) {
  ProductDictionary cloud = freshProducts();  // "mall", "CAR", "global" owned
  EXPECT_EQ(cloudCounts(cloud).unlocks, 0);
  EXPECT_EQ(cloudCounts(cloud).money, 0);
  cloud.at("beach").unlocked = true;
  cloud.at("SUV").unlocked = true;
  cloud.at("beach").bank = 500;  // a bank outside "global" is not money
  cloud.at("global").bank = 7000;
  EXPECT_EQ(cloudCounts(cloud).unlocks, 2);
  EXPECT_EQ(cloudCounts(cloud).money, 7000);
  cloud.erase("global");
  EXPECT_EQ(cloudCounts(cloud).money, 0);
}

TEST(CloudMergeRules, DecisionsByCountsAndBanks) {
  struct Case {
    ProgressCounts cloud, local;
    CheckDecision check;
    MergeDecision merge;
  };
  const Case cases[] = {
      // Fewer cloud unlocks: upload; a load keeps the local copy and says so.
      {{1, 9000}, {2, 0}, CheckDecision::Upload, MergeDecision::CloudPoorer},
      // More cloud unlocks: the cloud copy stays and wins a load, whatever the banks.
      {{3, 0}, {2, 9000}, CheckDecision::KeepCloud, MergeDecision::CloudWins},
      // Equal counts: the bank decides.
      {{2, 100}, {2, 200}, CheckDecision::Upload, MergeDecision::KeepLocal},
      {{2, 200}, {2, 200}, CheckDecision::KeepCloud, MergeDecision::KeepLocal},
      {{2, 300}, {2, 200}, CheckDecision::KeepCloud, MergeDecision::CloudWins},
      // Identical copies count C = L - 2: the check uploads again, a load keeps local.
      {{5, 1000}, {7, 1000}, CheckDecision::Upload, MergeDecision::CloudPoorer},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "C " << c.cloud.unlocks << " M " << c.cloud.money << " L " << c.local.unlocks
                                    << " B " << c.local.money);
    EXPECT_EQ(decideCheck(c.cloud, c.local), c.check);
    EXPECT_EQ(decideMerge(c.cloud, c.local), c.merge);
  }
}

TEST(CloudMergeRules, SaveDescriptionIsUnlocksAndBankInPlainDecimal) {
  EXPECT_EQ(saveDescription({2, 0}), "2 unlocks, Bank: 0");
  EXPECT_EQ(saveDescription({58, 999999999}), "58 unlocks, Bank: 999999999");
}

}  // namespace
}  // namespace zuvo::test
