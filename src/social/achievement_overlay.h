#pragma once
// AchievementOverlay: the game's own picture of the player's achievements,
// drawn in front of the main camera: a title with the count done, then the
// achievements done (highlighted), those under way with their share, and the
// rest, as many as fit. A press anywhere (from the frame after it opened)
// closes it; opening it again replaces it.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/services/service_id_table.h"
#include "platform/services/service_types.h"
#include "social/list_overlay.h"

namespace zuvo {

// The lines of every achievement of `ids` with its state from `states`
// (matched by console id; achievements the platform lists that the table
// lacks come last), at most `maxRows` achievements in the current language.
OverlayLines achievementLines(const services::ServiceIdTable& ids,
                              const std::vector<services::AchievementState>& states, size_t maxRows);

class AchievementOverlay : public Component {
 public:
  static void describe(TypeBuilder<AchievementOverlay>& b);
  static constexpr size_t kMaxRows = 12;

  // Opens the list under the main camera; null (logged) without one.
  static AchievementOverlay* open(const services::ServiceIdTable& ids,
                                  const std::vector<services::AchievementState>& states);

  void Update() override;

 private:
  bool armed_ = false;  // the press that opened it does not close it
};

}  // namespace zuvo
