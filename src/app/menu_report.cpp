/*
 * Collects the keys of owned catalogue entries, asking the live progress manager or else the
 * stored settings, and turns such a list into JSON text.
 */
#include "app/menu_report.h"

#include "common/setting_keys.h"
#include "common/stage_catalogue.h"
#include "common/vehicle_catalogue.h"
#include "platform/storage/settings_store.h"
#include "platform/text/json_writer.h"
#include "progress/data_manager.h"

namespace zuvo {

std::vector<std::string> ownedProducts(const SettingsStore& settings) {
  DataManager* store = DataManager::Instance.get();
  auto owned = [&](std::string_view key) {
    const std::string name(key);
    // Without a manager, a stored integer above 0 counts as owned.
    return store ? store->isUnlocked(name) : settings.getInt(keys::purchased(key)) > 0;
  };
  std::vector<std::string> out;
  for (const StageInfo& stage : stageList())
    if (owned(stage.key)) out.emplace_back(stage.key);
  for (const VehicleInfo& vehicle : vehicleList())
    if (owned(vehicle.key)) out.emplace_back(vehicle.key);
  return out;
}

std::string jsonStringArray(const std::vector<std::string>& items) {
  std::string out = "[";
  for (size_t i = 0; i < items.size(); ++i) {
    // The separator goes before each item but the first, so an empty list gives "[]".
    if (i) out += ", ";
    out += JsonObjectWriter::quote(items[i]);
  }
  return out + "]";
}

}  // namespace zuvo
