#pragma once
// The numbers the cloud comparison weighs and the two decisions made from
// them. C counts the unlocked cloud records without "mall", "global" and
// "CAR"; L (the progress store's unlockedCount) counts "mall" and "CAR", which
// are always owned, so two identical copies give L = C + 2. That offset is
// how the game has always compared: identical copies upload again on the
// check and are kept local on a load.
#include <string>

#include "progress/zuvo_data.h"

namespace zuvo {

struct ProgressCounts {
  int unlocks = 0;  // C for the cloud copy, L for the local one
  int money = 0;    // M for the cloud copy, B for the local one
};

// C and M of a decoded cloud dictionary (M is 0 without a "global" record).
ProgressCounts cloudCounts(const ProductDictionary& cloud);

enum class CheckDecision { Upload, KeepCloud };
// The check path: upload when the cloud has fewer unlocks, or as many and
// less money.
CheckDecision decideCheck(ProgressCounts cloud, ProgressCounts local);

enum class MergeDecision { CloudWins, CloudPoorer, KeepLocal };
// The load path: the cloud copy wins with more unlocks, or as many and more
// money. CloudPoorer (fewer unlocks) is the case that is logged.
MergeDecision decideMerge(ProgressCounts cloud, ProgressCounts local);

// The save description written with every upload: "L unlocks, Bank: B".
std::string saveDescription(ProgressCounts local);

}  // namespace zuvo
