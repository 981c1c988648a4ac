#pragma once
// AchTesti: a diagnostic text listing the platform's achievements, one line
// each (id, percent completed, completed, last reported date), shown on a
// text label of its own object.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "social/achievement_records.h"

namespace zuvo {

// "My achievements:\n" and a tab-indented line per entry, or
// "No achievements returned" for none.
std::string achievementListText(const std::vector<AchievementInfo>& achievements);

class AchTesti : public Component {
 public:
  static void describe(TypeBuilder<AchTesti>& b);

  std::string teksti;  // what is shown

  void Start() override { loadAchievements(); }
  void loadAchievements();
};

}  // namespace zuvo
