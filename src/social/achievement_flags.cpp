/*
 * Writes achievement flags into the stored settings when the player touches objects or a command
 * arrives. In AchievementCS, switches decide which events count; contacts go straight to
 * storeFlag, while Achieve first picks the id. AchHooligan instances share one static hit count,
 * and each adds at most one hit to it.
 */
#include "social/achievement_flags.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/storage/settings_store.h"

namespace zuvo {

namespace {
constexpr std::string_view kHooliganFlag = "OldtownHooligan";
SettingsStore& flagSettings() { return Engine::current().settings(); }
bool isPlayer(const GameObject* object) { return object && object->compareTag("Player"); }
}  // namespace

void AchievementCS::describe(TypeBuilder<AchievementCS>& b) {
  b.name("AchievementCS")
      .field("onCommand", &AchievementCS::onCommand)
      .field("onTriggerEnter", &AchievementCS::onTriggerEnter)
      .field("onCollisionEnter", &AchievementCS::onCollisionEnter)
      .field("foundPoliceCar", &AchievementCS::foundPoliceCar)
      .field("foundEldorado", &AchievementCS::foundEldorado)
      .field("foundMonsterTruck", &AchievementCS::foundMonsterTruck)
      .field("achievementID", &AchievementCS::achievementID)
      .message("Achieve", &AchievementCS::Achieve);
}

// The first vehicle switch set wins, in the order police car, Eldorado, monster truck; with none
// set, the id already in the field is used. The choice overwrites achievementID, so a later
// contact on this object stores the same flag.
void AchievementCS::Achieve() {
  if (!onCommand) return;
  if (foundPoliceCar) {
    achievementID = "foundPoliceCar";
  } else if (foundEldorado) {
    achievementID = "foundEldorado";
  } else if (foundMonsterTruck) {
    achievementID = "foundMonsterTruck";
  }
  if (!flagSettings().hasKey(achievementID)) storeFlag();
}

void AchievementCS::OnTriggerEnter(Collider* other) {
  if (onTriggerEnter && other && isPlayer(&other->gameObject())) storeFlag();
}

void AchievementCS::OnCollisionEnter(const Collision& collision) {
  if (onCollisionEnter && isPlayer(collision.gameObject)) storeFlag();
}

void AchievementCS::storeFlag() {
  if (achievementID.empty()) {
    log::warn("achievements", "AchievementCS on '" + gameObject().name() + "' has no achievementID; nothing stored");
    return;
  }
  flagSettings().setInt(achievementID, 1);
}

void AchHooligan::describe(TypeBuilder<AchHooligan>& b) { b.name("AchHooligan"); }

// The static count outlives a scene, so it is zeroed here. Every instance does this, so one that
// wakes later restarts the count for all.
void AchHooligan::Awake() { runover = 0; }

void AchHooligan::OnCollisionEnter(const Collision& collision) {
  if (!isPlayer(collision.gameObject) || thisOneHit || flagSettings().hasKey(kHooliganFlag)) return;
  thisOneHit = true;
  // Only a first hit gets this far: the sixth object takes the count from 5 to 6 and stores the
  // flag, and the check above then stops further counting.
  if (++runover == kHitsForFlag) flagSettings().setInt(kHooliganFlag, 1);
}

}  // namespace zuvo
