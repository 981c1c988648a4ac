#pragma once
// How a rank answer turns into the stored rank text, movement and previous
// rank. A rank counts only within 1..999998; 0 or anything above means the
// player has no place on the board.
#include <optional>
#include <string>

namespace zuvo {

inline constexpr int kHighestValidRank = 999998;
inline bool isValidRank(int rank) { return rank >= 1 && rank <= kHighestValidRank; }

struct RankUpdate {
  int movement = 0;                 // places gained since `previous` (positive = better)
  std::string text;                 // "#n" or "-"
  std::optional<int> storePrevious;  // the rank to keep for the next query, only a valid one
};

// `previous` is the rank stored by the last query (0 = none).
RankUpdate rankUpdate(int previous, int rank);

}  // namespace zuvo
