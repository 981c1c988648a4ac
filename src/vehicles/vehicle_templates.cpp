/*
 * Turns a vehicle name in either spelling into a key, the key into a template, and both into the
 * round's starting choice. applyVehicleSelection runs that path: it resolves the name first, so an
 * unknown one changes nothing, then gives set, index and prefab to the GeneralManager and the
 * index to the settings before it calls DoSelect. The moon buggy skips set, index and settings.
 */
#include "vehicles/vehicle_templates.h"

#include <cctype>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/storage/settings_store.h"
#include "round/general_manager.h"
#include "common/vehicle_catalogue.h"
#include "common/setting_keys.h"

namespace zuvo {

namespace {
// Upper case, blanks as underscores: both spellings of a key compare equal.
std::string normalized(std::string_view name) {
  // "ice cleaner" and "Ice_Cleaner" both become "ICE_CLEANER". The cast to unsigned char is needed
  // because toupper is undefined for negative char values.
  std::string out;
  for (char c : name) out += c == ' ' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}
}  // namespace

std::optional<std::string_view> vehicleKeyFromName(std::string_view name) {
  const std::string wanted = normalized(name);
  for (const VehicleInfo& v : vehicleList())
    if (normalized(v.key) == wanted) return v.key;
  return std::nullopt;
}

std::optional<std::string_view> drivableVehicleKey(std::string_view name) {
  if (normalized(name) == kMoonBuggyKey) return kMoonBuggyKey;
  return vehicleKeyFromName(name);
}

std::string vehicleTemplateName(std::string_view vehicleKey) {
  std::string name = "vehicle_";
  for (char c : vehicleKey) name += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

GameObject* loadVehicleTemplate(std::string_view vehicleKey) {
  SceneManager& scenes = Engine::current().scenes();
  if (GameObject* t = scenes.loadTemplate(vehicleTemplateName(vehicleKey))) return t;
  if (vehicleKey == kFallbackVehicle) return nullptr;  // logged by the template loader
  log::warn("vehicles", "no vehicle template for '" + std::string(vehicleKey) + "'; driving the " +
                            std::string(kFallbackVehicle) + " instead");
  return scenes.loadTemplate(vehicleTemplateName(kFallbackVehicle));
}

bool applyVehicleSelection(GeneralManager& gm, std::string_view vehicleName) {
  const std::optional<std::string_view> key = drivableVehicleKey(vehicleName);
  if (!key) {
    log::error("vehicles", "'" + std::string(vehicleName) + "' is no vehicle of the catalogue");
    return false;
  }
  if (*key == kMoonBuggyKey) {  // outside the vehicle sets: the stored set and index stay
    gm.playerPrefab = loadVehicleTemplate(*key);
    gm.DoSelect(std::string(*key));
    return true;
  }
  const auto& list = vehicleList();
  // The key came from this same list, and the moon buggy has already returned, so the search ends
  // without a bounds check.
  int position = 0;
  while (list[static_cast<size_t>(position)].key != *key) ++position;
  int set = 0, index = position;
  // The set that starts last is tested first. A position equal to kAftermathSetStart gives set 2,
  // index 0; one place earlier it falls to the rally test.
  if (position >= kAftermathSetStart) {
    set = 2;
    index = position - kAftermathSetStart;
  } else if (position >= kRallySetStart) {
    set = 1;
    index = position - kRallySetStart;
  }
  gm.SaveCarSetSelection(set);
  gm.SaveCarSelection(index);
  gm.playerPrefab = loadVehicleTemplate(*key);
  // Stores the index within the set, not the catalogue position, so it identifies a vehicle only
  // together with the set.
  Engine::current().settings().setInt(keys::kPlayerCar, index);
  gm.DoSelect(std::string(*key));
  return true;
}

}  // namespace zuvo
