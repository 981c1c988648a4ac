#include "social/gp_rank_rules.h"

namespace zuvo {

RankUpdate rankUpdate(int previous, int rank) {
  RankUpdate u;
  const bool valid = isValidRank(rank);
  // A move is only measured between two real places; an unranked answer
  // neither moves the player nor forgets the last real place.
  u.movement = valid && isValidRank(previous) ? previous - rank : 0;
  u.text = valid ? "#" + std::to_string(rank) : "-";
  if (valid) u.storePrevious = rank;
  return u;
}

}  // namespace zuvo
