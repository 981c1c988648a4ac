#pragma once
// LeaderboardOverlay: the game's own picture of a leaderboard page, drawn in
// front of the main camera: the board's title, then one line per entry
// (rank, name, time), the player's own entry highlighted. A press anywhere
// (from the frame after it opened) closes it; opening another board replaces it.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/services/service_types.h"
#include "social/list_overlay.h"

namespace zuvo {

struct LeaderboardRows {
  std::vector<std::string> lines;  // the board's title first, then one per entry
  int playerLine = -1;             // index into lines of the player's entry, -1 = not listed
};
// The lines of `page` in the current language; an empty board gets one line saying so.
LeaderboardRows leaderboardRows(const services::BoardPage& page, const std::string& playerId);

class LeaderboardOverlay : public Component {
 public:
  static void describe(TypeBuilder<LeaderboardOverlay>& b);
  static inline const Color kPlayerColor = overlay::kHighlight;

  // Opens `page` under the main camera; null (logged) without one.
  static LeaderboardOverlay* open(const services::BoardPage& page, const std::string& playerId);

  void Update() override;

 private:
  bool armed_ = false;  // the press that opened it does not close it
};

}  // namespace zuvo
