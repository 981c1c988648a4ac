/*
 * Turns completed achievements back into stored purchases and unlocked items. Start requests the
 * achievement list, builds the table of item keys and ids, and schedules OnlinePass, which records
 * a purchase for each completed achievement and then runs OfflinePass. That second pass needs only
 * the stored settings, so it also works alone, by message or when no list has arrived. The two
 * item vectors are parallel: the same index means the same item in both.
 */
#include "social/achievement_haistelija.h"

#include "common/service_slot.h"
#include "common/setting_keys.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/storage/settings_store.h"
#include "progress/data_manager.h"
#include "social/achievement_records.h"

namespace zuvo {

// The spelling matters: each key goes unchanged into the purchase setting and the progress store,
// and only the achievement name is put in lower case. Changing the case of a key here would
// separate it from purchases already stored.
const std::vector<std::string>& achievementItemKeys() {
  static const std::vector<std::string> keys = {
      "MUSCLE",     "HEARSE",  "GROOVEBUS", "RICKSHAW",  "VAN",        "WAGON",       "RV",        "SEDAN",
      "RALLY",      "PICKUP",  "DUMMY",     "TRUCK",     "BUS",        "TROLLEY",     "CLASSIC",   "PLANE",
      "BULLDOZER",  "MONSTER", "POLICE",    "QUIL",      "VANTA_Q",    "suburbia",    "cemetery",  "highway",
      "square",     "oldtown", "desert",    "arena",     "airport",    "SUPER",       "beach",     "ICE CLEANER",
      "hockey",     "SCRAP",   "finland",   "HEAVY VAN", "trailerpark", "COUPE",      "BIG RIG",   "MEGA",
      "SUV",        "launchsite", "moon",   "rallycross", "lakeside",  "forest",      "aftermath", "BUBBLE",
      "ATV",        "CROSSBIKE", "STREETBIKE", "WRECK",  "DUNE",       "TRIKE",       "OLDIE",     "LAW"};
  return keys;
}

// "ICE CLEANER" gives "achievement_ice_cleaner", and "VANTA_Q" gives "achievement_vanta_q", since
// an underscore passes through unchanged.
std::string achievementConstantName(std::string_view itemKey) {
  std::string name = "achievement_";
  for (char c : itemKey) {
    if (c == ' ') {
      name += '_';
    } else if (c >= 'A' && c <= 'Z') {
      name += static_cast<char>(c - 'A' + 'a');
    } else {
      name += c;
    }
  }
  return name;
}

void unlockSpecials() {
  if (GameObject* purchases = Engine::current().find("PurchaseManager")) purchases->sendMessage("UnlockSpecials");
}

void refreshUnlockCounter() {
  if (UnlockCounter* counter = ServiceSlot<UnlockCounter>::find()) counter->UpdateData();
}

void AchievementHaistelija::describe(TypeBuilder<AchievementHaistelija>& b) {
  b.name("AchievementHaistelija")
      .message("OnlinePass", &AchievementHaistelija::OnlinePass)
      .message("OfflinePass", &AchievementHaistelija::OfflinePass);
}

// The list is answered later, hence the delay before the online pass. An answer that takes longer
// than the delay is not used until "OnlinePass" is sent again.
void AchievementHaistelija::Start() {
  if (AchievementRecords* records = ServiceSlot<AchievementRecords>::find()) records->BuildAchievementTable();
  fillItemTable();
  invoke("OnlinePass", kOnlinePassDelay);
}

void AchievementHaistelija::fillItemTable() {
  nimet = achievementItemKeys();
  ACHIEVEMENTS_IDS.clear();
  const AchievementRecords* records = ServiceSlot<AchievementRecords>::find();
  for (const std::string& key : nimet) {
    // An unknown achievement still gets an empty entry; skipping it would shift the later ids onto
    // the wrong items.
    ACHIEVEMENTS_IDS.push_back(records ? records->achievementId(achievementConstantName(key)) : std::string());
  }
}

void AchievementHaistelija::OnlinePass() {
  const AchievementRecords* records = ServiceSlot<AchievementRecords>::find();
  // The pass works on its own copy of the table. An empty one, from no answer or no records
  // service, skips the restore but not the offline pass below.
  achievementTable = records ? records->achievementTable() : std::map<std::string, bool>();
  if (!achievementTable.empty()) {
    SettingsStore& settings = Engine::current().settings();
    DataManager* store = DataManager::Instance.get();
    for (size_t i = 0; i < nimet.size() && i < ACHIEVEMENTS_IDS.size(); ++i) {
      const std::string& id = ACHIEVEMENTS_IDS[i];
      if (id.empty()) continue;  // no such achievement on the console
      auto it = achievementTable.find(id);
      if (it == achievementTable.end() || !it->second) continue;
      // Storing the purchase as well as unlocking it lets later offline passes restore the item
      // without any achievement list.
      settings.setInt(keys::purchased(nimet[i]), 1);
      if (store) store->Unlock(nimet[i]);
    }
    refreshUnlockCounter();
  }
  unlockSpecials();
  OfflinePass();
}

void AchievementHaistelija::OfflinePass() {
  // A message can trigger this pass before Start has filled the table.
  if (nimet.empty()) fillItemTable();
  const SettingsStore& settings = Engine::current().settings();
  if (DataManager* store = DataManager::Instance.get()) {
    for (const std::string& key : nimet) {
      if (settings.getInt(keys::purchased(key)) > 0) store->Unlock(key);
    }
  }
  unlockSpecials();
  // The refresh comes last so that the counter sees the unlocks made above.
  refreshUnlockCounter();
}

}  // namespace zuvo
