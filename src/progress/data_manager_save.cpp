// The progress store's "MySaves" text: writing it and merging it back.
#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/storage/settings_store.h"
#include "progress/credit_math.h"
#include "progress/data_manager.h"
#include "progress/product_dictionary_codec.h"
#include "progress/settings_serializer.h"
#include "progress/stored_time.h"
#include "common/stored_value_ranges.h"
#include "common/setting_keys.h"

namespace zuvo {

namespace {
SettingsStore& settings() { return Engine::current().settings(); }

// Stores an int; true when that changed the stored value.
bool storeInt(std::string_view key, int value) {
  if (settings().hasKey(key) && settings().typeOf(key) == SettingType::Int && settings().getInt(key) == value) return false;
  settings().setInt(key, value);
  return true;
}

}  // namespace

void DataManager::Save() {
  SettingsSerializer::Save("MySaves", mySaveData);
  settings().save();
}

void DataManager::LoadFromPrefs() {
  if (!settings().hasKey(keys::kMySaves)) return;
  if (settings().typeOf(keys::kMySaves) != SettingType::String) {
    log::warn("progress", "MySaves does not hold text; progress kept as it is");
    return;
  }
  const std::string text = settings().getString(keys::kMySaves);
  if (text.size() <= 1) return;
  auto loaded = SettingsSerializer::FromText<ProductDictionary>(text);
  if (!loaded) {
    log::warn("progress", "MySaves could not be read (" + loaded.error() + "); progress kept as it is");
    return;
  }
  mySaveData = std::move(loaded.value());

  bool changed = false;
  if (auto global = mySaveData.find("global"); global != mySaveData.end()) {
    global->second.bank = clampStoredInt(keys::kTotalMoney, global->second.bank);
    changed |= storeInt(keys::kTotalMoney, global->second.bank);
  }
  for (const std::string& key : productNames) {
    auto it = mySaveData.find(key);
    if (it == mySaveData.end()) continue;
    const ZuvoData& record = it->second;
    // A locked record never clears a local purchase; records only rise.
    if (record.unlocked) changed |= storeInt(keys::purchased(key), 1);
    if (record.timeRecord > readStoredTime(keys::bestTime(key))) {
      settings().setFloat(keys::bestTime(key), record.timeRecord);
      changed = true;
    }
    changed |= storeInt(keys::purchased("mall"), 1);
    changed |= storeInt(keys::purchased("CAR"), 1);
    if (settings().getInt(keys::purchased("lakeside")) > 0 || settings().getInt(keys::purchased("rallycross")) > 0 ||
        settings().getInt(keys::purchased("forest")) > 0) {
      changed |= storeInt(keys::purchased("BUBBLE"), 1);
    }
    if (settings().getInt(keys::purchased("aftermath")) > 0) changed |= storeInt(keys::purchased("WRECK"), 1);
    changed |= storeInt(keys::purchased("holiday"), 1);
  }
  // A merge that changed the progress is flushed at once, so it survives a crash
  // before the next save.
  if (changed) settings().save();
}

}  // namespace zuvo
