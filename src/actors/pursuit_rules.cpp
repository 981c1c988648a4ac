#include "actors/pursuit_rules.h"

#include <cmath>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_api.h"
#include "platform/storage/settings_store.h"
#include "common/setting_keys.h"

namespace zuvo::pursuit {

bool startSpotOpen(Vec3 spot) {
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
  const float speed = settings.typeOf(keys::kESpeed) == SettingType::Int ? static_cast<float>(settings.getInt(keys::kESpeed))
                                                                     : settings.getFloat(keys::kESpeed, -1.0f);
  if (!(speed >= 0.0f) || !std::isfinite(speed)) {
    log::warn("actors", "stored ESpeed is not a usable speed; pursuers drive at " + std::to_string(kDefaultPursuerSpeed));
    return kDefaultPursuerSpeed;
  }
  return speed;
}

void noteOfficerDown() {
  SettingsStore& settings = Engine::current().settings();
  if (!settings.hasKey(keys::kOfficerDown)) settings.setInt(keys::kOfficerDown, 1);
}

}  // namespace zuvo::pursuit
