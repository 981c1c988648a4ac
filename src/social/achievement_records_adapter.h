#pragma once
// AchievementRecordsAdapter: the player's achievement list from the engine's
// services client, with achievement ids by constant name from the shipped
// id table. Lives next to GPManager and provides itself through
// ServiceSlot<AchievementRecords>.
#include <map>
#include <string>

#include "platform/core/component.h"
#include "platform/services/service_id_table.h"
#include "social/achievement_records.h"

namespace zuvo {

class AchievementRecordsAdapter : public Component, public AchievementRecords {
 public:
  static void describe(TypeBuilder<AchievementRecordsAdapter>& b);
  void Awake() override;
  void OnDestroy() override;

  // Empties the table and fills it when the list arrives (a failed answer leaves it empty).
  void BuildAchievementTable() override;
  const std::map<std::string, bool>& achievementTable() const override { return table_; }
  std::string achievementId(std::string_view name) const override { return ids_.achievementId(name); }
  // A failed answer gives the empty list.
  void loadAchievements(ListDone done) override;

 private:
  services::ServiceIdTable ids_;
  std::map<std::string, bool> table_;
  std::uint64_t tableRequest_ = 0;  // only the newest table request fills the table
};

}  // namespace zuvo
