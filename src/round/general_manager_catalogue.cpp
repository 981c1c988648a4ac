// The round manager's catalogue operations: stage and vehicle names and prices,
// the vehicle sets, the stage shown in the selection screens.
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/storage/settings_store.h"
#include "round/general_manager.h"
#include "common/stage_catalogue.h"
#include "common/vehicle_catalogue.h"
#include "common/service_ids.h"
#include "common/setting_keys.h"

namespace zuvo {

namespace {
// A count of leading catalogue entries, so it depends on their order: stage indexes 0 to 10 use
// their own board, 11 and up the global one.
constexpr int kStagesWithOwnBoardInViewer = 11;  // "mall" .. "hockey"
}  // namespace

// Start calls this for each stage load, so every list is emptied first; otherwise the vehicles
// would pile up. Each set is a slice of carNames and carPrices, and those lists must reach the end
// of every slice.
void GeneralManager::BuildVehicleSets() {
  basicCars.clear();
  for (int k = kBasicSetStart; k < kBasicSetStart + kBasicSetSize; ++k) {
    const std::string& key = carNames[static_cast<size_t>(k)];
    basicCars.emplace_back(key, carPrices[static_cast<size_t>(k)], isSpecialVehicleKey(key), key == "CAR");
    basicCars.back().carName = key;
    basicCars.back().price = carPrices[static_cast<size_t>(k)];
  }
  rallyCars.clear();
  for (int k = 0; k < kRallySetSize; ++k) {
    const size_t i = static_cast<size_t>(kRallySetStart + k);
    rallyCars.emplace_back(carNames[i], carPrices[i], false, carNames[i] == "BUBBLE");
  }
  aftermathCars.clear();
  for (int k = 0; k < kAftermathSetSize; ++k) {
    const size_t i = static_cast<size_t>(kAftermathSetStart + k);
    aftermathCars.emplace_back(carNames[i], carPrices[i], false, carNames[i] == "WRECK");
  }
}

// Points into the manager's own lists, so vehicles reached through it do not outlast the next
// BuildVehicleSets. An unknown set gives null, which callers must check.
const std::vector<CarInfo>* GeneralManager::vehicleSet(int set) const {
  switch (set) {
    case 0: return &basicCars;
    case 1: return &rallyCars;
    case 2: return &aftermathCars;
    default: return nullptr;
  }
}

std::string GeneralManager::getLevelName(int id) const {
  if (id < 0 || id >= static_cast<int>(levelNames.size())) return "N/A";
  return levelNames[static_cast<size_t>(id)];
}

std::string GeneralManager::getCarName(int set, int id) const {
  const std::vector<CarInfo>* cars = vehicleSet(set);
  if (!cars || id < 0 || id >= static_cast<int>(cars->size())) return "N/A";
  return (*cars)[static_cast<size_t>(id)].carName;
}

int GeneralManager::getCarPrice(int set, int id) const {
  const std::vector<CarInfo>* cars = vehicleSet(set);
  // Id 0 returns 0 as well, in line with isFreeUnlock, where the first vehicle of each set is
  // free; getCarName accepts that id.
  if (!cars || id <= 0 || id >= static_cast<int>(cars->size())) return 0;
  return (*cars)[static_cast<size_t>(id)].price;
}

int GeneralManager::getCurrentStageIndex() const {
  for (size_t i = 0; i < levelNames.size(); ++i)
    if (levelNames[i] == currentStage) return static_cast<int>(i);
  // An unknown stage name falls back to index 0, the first stage.
  return 0;
}

void GeneralManager::UpdateCurrentStage(int index) {
  // The index may come from stored settings or a scene-sized list.
  if (index < 0 || index >= static_cast<int>(levelNames.size())) {
    log::warn("round", "stage index " + std::to_string(index) + " is out of range; showing the first stage");
    index = 0;
  }
  currentStage = levelNames[static_cast<size_t>(index)];
  currentPrice = levelPrices[static_cast<size_t>(index)];
  // Showing a stage also selects and stores it, even after the fallback to index 0.
  DoSelect(currentStage);
}

void GeneralManager::DoSelect(const std::string& selection) {
  currentSelection = selection;
  // Awake reads this value back on a later run.
  Engine::current().settings().setString(keys::kCurrentSelection, selection);
}

// Goes by the stage selected in the menu, while SubmitScoreByLevelName goes by the loaded scene.
std::string GeneralManager::getLeaderboardID() const {
  if (lastSelectedStage >= 0 && lastSelectedStage < kStagesWithOwnBoardInViewer) {
    return std::string(stageList()[static_cast<size_t>(lastSelectedStage)].leaderboard);
  }
  return std::string(ServiceIds::leaderboard_global);
}

}  // namespace zuvo
