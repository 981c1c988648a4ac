/*
 * Answers achievement queries from the engine's services client. Awake loads the id table and
 * registers the object in the service slot, and OnDestroy takes it out again. The table request
 * fills a member that callers read later, while the list request passes its result straight to the
 * caller's callback. Both accept that there may be no client.
 */
#include "social/achievement_records_adapter.h"

#include "common/service_slot.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/services_client.h"
#include "platform/services/services_module.h"

namespace zuvo {

namespace {
services::Client* recordsClient() {
  ServicesModule* module = Engine::current().module<ServicesModule>();
  return module ? &module->client() : nullptr;
}
// An update time of 0 or below becomes an empty date text; a positive one is written as its plain
// number.
std::vector<AchievementInfo> achievementInfos(const std::vector<services::AchievementState>& states) {
  std::vector<AchievementInfo> out;
  out.reserve(states.size());
  for (const services::AchievementState& s : states)
    out.push_back({s.id, s.percent, s.completed, s.updatedAt > 0 ? std::to_string(s.updatedAt) : std::string()});
  return out;
}
}  // namespace

void AchievementRecordsAdapter::describe(TypeBuilder<AchievementRecordsAdapter>& b) {
  b.name("AchievementRecordsAdapter");
}

void AchievementRecordsAdapter::Awake() {
  // The ids are loaded before the object is provided, so whoever finds it in the slot can already
  // look them up.
  ids_ = services::ServiceIdTable::loadShipped();
  ServiceSlot<AchievementRecords>::provide(*this);
}

void AchievementRecordsAdapter::OnDestroy() { ServiceSlot<AchievementRecords>::withdraw(*this); }

// Each request takes a new number and its answer must still match it. If request 2 goes out before
// request 1 is answered, the late answer to 1 is dropped and cannot mix old entries into the
// table. Clearing comes before the client check, so the table is empty without a client too.
void AchievementRecordsAdapter::BuildAchievementTable() {
  table_.clear();
  services::Client* c = recordsClient();
  if (!c) return;
  const std::uint64_t request = ++tableRequest_;
  c->loadAchievements(this, [this, request](const services::Answer& a) {
    if (request != tableRequest_) return;  // the table was asked for again since
    const auto* list = a.get<std::vector<services::AchievementState>>();
    if (!list) {
      log::info("services", "achievement list not loaded: " + std::string(services::statusName(a.status)));
      return;
    }
    for (const services::AchievementState& s : *list) table_[s.id] = s.completed;
  });
}

void AchievementRecordsAdapter::loadAchievements(ListDone done) {
  services::Client* c = recordsClient();
  // Without a client the callback runs at once, before this call returns, so callers must be ready
  // for that.
  if (!c) return done({});
  c->loadAchievements(this, [done = std::move(done)](const services::Answer& a) {
    const auto* list = a.get<std::vector<services::AchievementState>>();
    done(list ? achievementInfos(*list) : std::vector<AchievementInfo>{});
  });
}

}  // namespace zuvo
