#pragma once
// ViewLeaderboard: a button that opens a leaderboard: the global board, or
// the selected stage's board as the round manager names it (its stage
// boards stop at hockey; later stages open the global board). A press locks
// further presses for clickDelay seconds.
#include <string>

#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class ViewLeaderboard : public Component {
 public:
  static void describe(TypeBuilder<ViewLeaderboard>& b);
  Vec3 startScale{1, 1, 1};
  Vec3 onClickScale{1, 1, 1};
  std::string leaderboard = "mall_time";  // kept, not used to choose the board
  float clickDelay = 0.4f;
  float initDelay = 0.4f;
  bool clickLock = false;
  bool showGlobalBoard = false;

  void Start() override;
  void Update() override;
  void Click();
  void SetLeaderboard(const std::string& name) { leaderboard = name; }
  // The board a press opens now.
  std::string boardToOpen() const;
};

}  // namespace zuvo
