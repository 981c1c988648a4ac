/*
 * Creates the player's vehicle as the stage loads and connects it to the camera and the round
 * manager. Awake picks a template, instantiates it at this object's pose, then adds the components
 * that certain stages need. The manager must exist by then for its choice to count; without one
 * the fallback vehicle is spawned.
 */
#include "vehicles/player_spawn.h"

#include <cmath>

#include "cameras/follower.h"
#include "cameras/main_cam_rig.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/storage/settings_store.h"
#include "round/general_manager.h"
#include "common/my_scene_loader.h"
#include "vehicles/push_cs.h"
#include "vehicles/speeding_value.h"
#include "vehicles/vehicle_templates.h"
#include "common/setting_keys.h"

namespace zuvo {

namespace {
GameObject* chosenTemplate(GeneralManager* gm) {
  if (gm && gm->playerPrefab) return gm->playerPrefab.get();
  const std::string key = gm ? gm->getCarName(gm->lastSelectedCarSet, gm->lastSelectedCar) : std::string(kFallbackVehicle);
  log::warn("vehicles", "no vehicle template chosen (playerPrefab); spawning the stored selection '" + key + "'");
  // A name that vehicleKeyFromName does not recognise is replaced by the fallback before loading.
  return loadVehicleTemplate(vehicleKeyFromName(key) ? key : std::string(kFallbackVehicle));
}
}  // namespace

void PlayerSpawn::describe(TypeBuilder<PlayerSpawn>& b) {
  b.name("PlayerSpawn").field("heightOffset", &PlayerSpawn::heightOffset).validate([](const PlayerSpawn& s, auto& errors) {
    if (!std::isfinite(s.heightOffset)) errors.push_back("heightOffset must be a number");
  });
}

void PlayerSpawn::Awake() {
  // A NaN or infinite offset would spread into the spawn position, so it counts as no offset.
  if (!std::isfinite(heightOffset)) heightOffset = 0;
  Engine& engine = Engine::current();
  selected = engine.settings().getInt(keys::kPlayerCar);
  GeneralManager* gm = GeneralManager::Instance.get();
  GameObject* vehicleTemplate = chosenTemplate(gm);
  if (!vehicleTemplate) {
    log::error("vehicles", gameObject().name() + ": no vehicle template at all; nobody drives this round");
    // The manager is told of the failure because the normal path, which ends in MarkPlayer, is
    // left here.
    if (gm) gm->PlayerSpawnFailed();
    return;
  }
  InstantiateOptions at;
  at.position = transform().position() + Vec3::up() * heightOffset;
  at.rotation = transform().rotation();
  GameObject* vehicle = engine.instantiate(*vehicleTemplate, at);
  vehicle->setName("PELAAJA_" + vehicle->name());
  spawned = vehicle;
  if (Follower* follower = mainCamRigFollower()) follower->SetTarget(&vehicle->transform());
  if (gm) gm->MarkPlayer(&vehicle->transform());
  // The extras go on the spawned instance, so the shared template stays the same for other stages.
  const std::string stage = MySceneLoader::loadedLevelName();
  if (stage == "beach") vehicle->addComponent<SpeedingValue>();
  if (stage == "hockey") vehicle->addComponent<PushCS>();
}

}  // namespace zuvo
