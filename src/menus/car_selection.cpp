/*
 * Lets the player step through the cars of one set and keeps three things in line with the choice:
 * the visible model, the stored settings and the prefab held by the round manager. Start picks the
 * set from the stored level name and settles on a valid, purchased car. Selection then shows the
 * model and publishes name, price and unlock kind, while Activate stores the index and hands over
 * the template. Forward and Backward change the index and run both.
 */
#include "menus/car_selection.h"

#include "common/setting_keys.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/storage/settings_store.h"
#include "round/general_manager.h"
#include "vehicles/vehicle_templates.h"

namespace zuvo {

void CarSelection::describe(TypeBuilder<CarSelection>& b) {
  b.name("CarSelection")
      .field("autot", &CarSelection::autot)
      .field("rally", &CarSelection::rally)
      .field("apo", &CarSelection::apo)
      .field("selected", &CarSelection::selected)
      .field("oletus", &CarSelection::oletus)
      .message("Forward", &CarSelection::Forward)
      .message("Backward", &CarSelection::Backward)
      .message("Click", &CarSelection::Click);
}

int CarSelection::setForStage(const std::string& stage) {
  if (stage == "rallycross" || stage == "lakeside" || stage == "forest") return 1;
  if (stage == "aftermath") return 2;
  return 0;
}

void CarSelection::Start() {
  SettingsStore& s = Engine::current().settings();
  setti = setForStage(s.getString(keys::kLevelname));
  currentCars = setti == 1 ? rally : setti == 2 ? apo : autot;
  if (s.hasKey(keys::kPlayerCar)) {
    selected = s.getInt(keys::kPlayerCar);
  } else {
    s.setInt(keys::kPlayerCar, oletus);
  }
  const int count = static_cast<int>(currentCars.size());
  // The stored index may come from a longer set, so one outside this list falls back to the first
  // car.
  if (selected < 0 || selected >= count) selected = 0;
  const GeneralManager* gm = GeneralManager::Instance.get();
  const std::string name = gm ? gm->getCarName(setti, selected) : "N/A";
  // A car without a purchase record also falls back to the first.
  if (s.getInt(keys::purchased(name)) <= 0) selected = 0;
  // Asks for the name again, because the line above may have changed the selection.
  if (gm && gm->isFreeUnlock(setti, selected)) s.setInt(keys::purchased(gm->getCarName(setti, selected)), 1);
  Selection();
  Activate();
}

void CarSelection::Update() { Activate(); }

void CarSelection::Selection() {
  for (size_t k = 0; k < currentCars.size(); ++k)
    if (GameObject* model = currentCars[k].get()) model->setActive(static_cast<int>(k) == selected);
  GeneralManager* gm = GeneralManager::Instance.get();
  if (!gm) return;
  gm->lastSelectedCar = selected;
  gm->lastSelectedCarSet = setti;
  gm->DoSelect(gm->getCarName(setti, selected));
  SettingsStore& s = Engine::current().settings();
  s.setInt("CurrentPrice", gm->getCarPrice(setti, selected));
  s.setInt("CurrentSpecial", gm->isSpecialUnlock(setti, selected) ? 1 : 0);
}

void CarSelection::Activate() {
  SettingsStore& s = Engine::current().settings();
  // Runs every frame through Update, so the setting is written just when it differs.
  if (s.getInt(keys::kPlayerCar, -1) != selected || !s.hasKey(keys::kPlayerCar)) s.setInt(keys::kPlayerCar, selected);
  GeneralManager* gm = GeneralManager::Instance.get();
  // Loads the template only when the car or the set has changed or the manager holds no prefab.
  // With no manager yet, nothing is marked as handed over and the next frame tries again.
  if (!gm || (handedOver_ == selected && handedSet_ == setti && gm->playerPrefab)) return;
  handedOver_ = selected;
  handedSet_ = setti;
  gm->playerPrefab = ObjectRef(loadVehicleTemplate(gm->getCarName(setti, selected)));
}

void CarSelection::Forward() {
  const int count = static_cast<int>(currentCars.size());
  if (count == 0) return;
  // Wraps round: with three cars, index 2 goes to 0.
  selected = selected + 1 >= count ? 0 : selected + 1;
  Activate();
  Selection();
}

void CarSelection::Backward() {
  const int count = static_cast<int>(currentCars.size());
  if (count == 0) return;
  // Wraps the other way: with three cars, index 0 goes to 2.
  selected = selected - 1 < 0 ? count - 1 : selected - 1;
  Activate();
  Selection();
}

void CarSelection::Click() {
  // Also covers an empty set, where index 0 is already out of range.
  if (selected < 0 || selected >= static_cast<int>(currentCars.size())) return;
  if (GameObject* model = currentCars[static_cast<size_t>(selected)].get()) model->sendMessage("Click");
}

}  // namespace zuvo
