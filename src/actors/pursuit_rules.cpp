/*
 * Free functions that keep no state of their own: they act on the agent passed in, on the physics
 * scene or on the settings store. The two steering helpers set avoidance and goal lead along with
 * each destination, so an agent can switch between ramming and normal driving with nothing left
 * over from the previous call.
 */
#include "actors/pursuit_rules.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_api.h"
#include "platform/storage/settings_store.h"
#include "common/stored_value_ranges.h"
#include "common/setting_keys.h"
#include "round/general_manager.h"

namespace zuvo::pursuit {

bool startSpotOpen(Vec3 spot) {
  // Every layer bit except bit 8, the ground, so the road under the spot does not block it.
  const uint32_t notGround = Physics::kAllLayers & ~(1u << kGroundLayer);
  for (Collider* c : Physics::overlapSphere(spot, kStartSpotRadius, notGround, Physics::TriggerRule::Ignore)) {
    if (c->isTrigger() || c->gameObject().compareTag("Score")) continue;
    return false;
  }
  return true;
}

float storedPursuerSpeed() {
  SettingsStore& settings = Engine::current().settings();
  if (!settings.hasKey(keys::kESpeed)) settings.setFloat(keys::kESpeed, kDefaultPursuerSpeed);
  // A value stored as an integer is converted, so 16 reads as 16.0. The -1 fallback is refused by
  // the next test.
  const float stored = settings.typeOf(keys::kESpeed) == SettingType::Int ? static_cast<float>(settings.getInt(keys::kESpeed))
                                                                      : settings.getFloat(keys::kESpeed, -1.0f);
  // The negated comparison also refuses NaN, which fails every ordering test; infinity needs the
  // second check. The bad stored value is left in place.
  if (!(stored >= 0.0f) || !std::isfinite(stored)) {
    log::warn("actors", "stored ESpeed is not a usable speed; pursuers drive at " + std::to_string(kDefaultPursuerSpeed));
    return kDefaultPursuerSpeed;
  }
  return clampStoredFloat(keys::kESpeed, stored);
}

void chasePlayer(NavMeshAgent& agent, Vec3 pursuer, Vec3 player) {
  const float dx = player.x - pursuer.x, dz = player.z - pursuer.z;
  // Compares squares and ignores height. Offsets of 15 and 20 give 625, exactly 25 squared, which
  // still counts as ramming.
  const bool ram = dx * dx + dz * dz <= kRamDistance * kRamDistance;
  agent.setObstacleAvoidance(!ram);
  agent.setGoalLead(ram ? kRamLead : 0.0f);
  agent.setDestination(player);
}

void driveTo(NavMeshAgent& agent, Vec3 destination) {
  agent.setObstacleAvoidance(true);
  agent.setGoalLead(0);
  agent.setDestination(destination);
}

void logContactWreck(const GameObject& car, const GameObject& other) {
  const GeneralManager* gm = GeneralManager::Instance.get();
  const Vec3 at = other.transform().position();
  char where[96];
  std::snprintf(where, sizeof(where), " at (%.1f, %.1f), %.2f s", at.x, at.z, gm ? gm->time : 0.0f);
  log::info("actors", "pursuer " + car.name() + " wrecked on " + other.name() + where);
}

void noteOfficerDown() {
  SettingsStore& settings = Engine::current().settings();
  // An existing value stays, even 0.
  if (!settings.hasKey(keys::kOfficerDown)) settings.setInt(keys::kOfficerDown, 1);
}

}  // namespace zuvo::pursuit
