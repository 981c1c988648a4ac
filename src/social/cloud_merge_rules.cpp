/*
 * Compares cloud progress with local progress and decides which side prevails. Unlocks are
 * compared first and money only breaks a tie, so 5 unlocks with 0 credits beat 4 with 9000.
 */
#include "social/cloud_merge_rules.h"

namespace zuvo {

ProgressCounts cloudCounts(const ProductDictionary& cloud) {
  ProgressCounts counts;
  for (const auto& [key, record] : cloud) {
    // The two free items would add nothing to a comparison, and "global" carries the bank, not an
    // item.
    if (key == "mall" || key == "global" || key == "CAR") continue;
    counts.unlocks += record.unlocked;
  }
  if (auto global = cloud.find("global"); global != cloud.end()) counts.money = global->second.bank;
  return counts;
}

// Full equality keeps the cloud, so an upload happens only when local progress is strictly ahead.
CheckDecision decideCheck(ProgressCounts cloud, ProgressCounts local) {
  if (cloud.unlocks < local.unlocks) return CheckDecision::Upload;
  if (cloud.unlocks > local.unlocks) return CheckDecision::KeepCloud;
  return cloud.money < local.money ? CheckDecision::Upload : CheckDecision::KeepCloud;
}

// Full equality keeps the local side here. Equal unlocks with less cloud money also give
// KeepLocal; CloudPoorer needs fewer unlocks.
MergeDecision decideMerge(ProgressCounts cloud, ProgressCounts local) {
  if (cloud.unlocks > local.unlocks) return MergeDecision::CloudWins;
  if (cloud.unlocks < local.unlocks) return MergeDecision::CloudPoorer;
  return cloud.money > local.money ? MergeDecision::CloudWins : MergeDecision::KeepLocal;
}

std::string saveDescription(ProgressCounts local) {
  return std::to_string(local.unlocks) + " unlocks, Bank: " + std::to_string(local.money);
}

}  // namespace zuvo
