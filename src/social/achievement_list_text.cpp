/*
 * Formats the platform's achievement list as text and shows it on a label. The request may be
 * answered after the component is gone, so the callback holds a reference it checks instead of a
 * bare pointer. With or without a records service, the result goes through the same callback.
 */
#include "social/achievement_list_text.h"

#include <cstdio>

#include "common/service_slot.h"
#include "common/text_label.h"
#include "platform/core/log.h"

namespace zuvo {

namespace {
std::string percentText(double percent) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", percent);
  return buffer;
}
}  // namespace

std::string achievementListText(const std::vector<AchievementInfo>& achievements) {
  if (achievements.empty()) return "No achievements returned";
  std::string text = "My achievements:\n";
  for (const AchievementInfo& a : achievements) {
    text += "\t" + a.id + " " + percentText(a.percentCompleted) + " " + (a.completed ? "True" : "False") + " " +
            a.lastReported + "\n";
  }
  return text;
}

void AchTesti::describe(TypeBuilder<AchTesti>& b) {
  b.name("AchTesti").message("loadAchievements", &AchTesti::loadAchievements);
}

void AchTesti::loadAchievements() {
  auto show = [self = Ref<AchTesti>(this)](const std::vector<AchievementInfo>& achievements) {
    AchTesti* me = self.get();
    // The object may have been destroyed while the answer was on its way; there is then no label
    // left to write to.
    if (!me) return;
    if (!achievements.empty()) log::info("achievements", "Got " + std::to_string(achievements.size()) + " achievement instances");
    me->teksti = achievementListText(achievements);
    log::info("achievements", me->teksti);
    showOnLabel(*me, me->teksti);
  };
  if (AchievementRecords* records = ServiceSlot<AchievementRecords>::find()) {
    records->loadAchievements(show);
  } else {
    show({});  // no services client: nothing can be listed
  }
}

}  // namespace zuvo
