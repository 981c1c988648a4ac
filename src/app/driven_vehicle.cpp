/*
 * Works out a round's vehicle key from the objects in play, trying the placed player first, then
 * the spawn template, and falling back on the chosen key.
 */
#include "app/driven_vehicle.h"

#include "platform/core/game_object.h"
#include "round/general_manager.h"
#include "vehicles/car_control.h"
#include "vehicles/car_ctrl_cs.h"
#include "vehicles/moon_car_ctrl.h"
#include "vehicles/vehicle_templates.h"

namespace zuvo {

std::string drivenVehicleKey(const GeneralManager& gm, const std::string& chosen) {
  // The buggy is placed on its stage rather than spawned from the choice.
  const GameObject* player = gm.player.get();
  // Tested before the template, which need not match a placed buggy.
  if (player && player->getComponent<MoonCarCtrl>()) return std::string(kMoonBuggyKey);
  const GameObject* vehicleTemplate = gm.playerPrefab.get();
  if (!vehicleTemplate) return chosen;
  if (vehicleTemplate->getComponent<MoonCarCtrl>()) return std::string(kMoonBuggyKey);
  // Set by both branches that continue; the last one returns.
  CarType type;
  if (const CarCtrlCS* controller = vehicleTemplate->getComponent<CarCtrlCS>()) type = controller->myType;
  else if (const CarControl* wheeled = vehicleTemplate->getComponent<CarControl>()) type = wheeled->myType;
  else return chosen;
  // A type name without a catalogue key also yields the choice.
  const auto key = vehicleKeyFromName(carTypeName(type));
  return key ? std::string(*key) : chosen;
}

}  // namespace zuvo
