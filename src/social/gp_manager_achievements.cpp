// GPManager: the player's achievement list and its screen.
#include "common/service_slot.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/services_client.h"
#include "platform/storage/settings_store.h"
#include "social/achievement_overlay.h"
#include "social/achievement_records.h"
#include "social/gp_manager.h"
#include "social/gp_setting_keys.h"

namespace zuvo {

// Opens the screen only once the list has arrived, so signing out or a failed request leaves
// whatever is on screen as it was. IsUserAuthenticated() is false without services, which is why
// client() is used below without a null check.
void GPManager::ShowAchievementUI() {
  if (!IsUserAuthenticated()) return;
  Ref<GPManager> self(this);
  client()->loadAchievements(this, [self](const services::Answer& a) {
    const auto* list = a.get<std::vector<services::AchievementState>>();
    // The answer arrives after this call has returned, so the manager is checked again before its
    // id table is read.
    if (!self) return;
    if (!list) {
      log::info("services", "achievements could not be loaded: " + std::string(services::statusName(a.status)));
      return;
    }
    // A loaded but empty list still opens the screen, and it is not copied into
    // loadedAchievements.
    AchievementOverlay::open(self->ids_, *list);
  });
}

void GPManager::LoadAchievements() {
  services::Client* c = client();
  if (!c) return;
  Ref<GPManager> self(this);
  c->loadAchievements(this, [self](const services::Answer& a) {
    const auto* list = a.get<std::vector<services::AchievementState>>();
    // An empty or failed answer keeps the list received before.
    if (self && list && !list->empty()) self->loadedAchievements = *list;
  });
}

// Answers from the list LoadAchievements() stored, without asking the service. Before the first
// non-empty answer, every id counts as not completed.
bool GPManager::IsAchievementComplete(const std::string& id) const {
  for (const services::AchievementState& s : loadedAchievements)
    if (s.id == id && s.completed) return true;
  return false;
}

void GPManager::BuildAchievementTable() {
  if (AchievementRecords* records = ServiceSlot<AchievementRecords>::find()) records->BuildAchievementTable();
  else log::info("services", "no achievement records to build a table in");
}

// Returns a copy, so changes the caller makes do not reach the records. Without records the map is
// empty.
std::map<std::string, bool> GPManager::getCachedAchievementTable() const {
  const AchievementRecords* records = ServiceSlot<AchievementRecords>::find();
  return records ? records->achievementTable() : std::map<std::string, bool>{};
}

// The callback shares ownership of the table, so it can fill it even if the caller or this manager
// has gone by then. With no client or a failed answer the table stays empty.
std::shared_ptr<std::map<std::string, bool>> GPManager::getAchievementTable() {
  auto table = std::make_shared<std::map<std::string, bool>>();
  if (services::Client* c = client()) {
    c->loadAchievements(this, [table](const services::Answer& a) {
      if (const auto* list = a.get<std::vector<services::AchievementState>>())
        for (const services::AchievementState& s : *list) (*table)[s.id] = s.completed;
    });
  }
  return table;
}

// The returned value lags one answer behind: the first call for a completed id gives false, and a
// call made after that answer has arrived gives true.
bool GPManager::CheckAchievement(const std::string& id) {
  if (services::Client* c = client()) {
    Ref<GPManager> self(this);
    c->loadAchievements(this, [self, id](const services::Answer& a) {
      const auto* list = a.get<std::vector<services::AchievementState>>();
      if (!self || !list) return;
      // An id the list does not contain is recorded as not completed, while a failed answer leaves
      // the earlier record alone.
      bool completed = false;
      for (const services::AchievementState& s : *list)
        if (s.id == id) completed = s.completed;
      self->checkedAchievements_[id] = completed;
    });
  }
  // The answer comes later: what is known now is the last answer for this id.
  const auto known = checkedAchievements_.find(id);
  const bool result = known != checkedAchievements_.end() && known->second;
  Engine::current().settings().setString(gp_keys::kTestiTeksti, id + " " + (result ? "True" : "False"));
  return result;
}

}  // namespace zuvo
