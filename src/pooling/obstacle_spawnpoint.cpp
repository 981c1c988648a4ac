/*
 * Works out each frame whether the point may be used. Cooldown() starts a countdown that Update
 * runs down, and only after it do occupancy and visibility decide isReady.
 */
#include "pooling/obstacle_spawnpoint.h"

#include "platform/core/clock.h"
#include "pooling/current_visibility.h"

namespace zuvo {

void ObstacleSpawnpoint::describe(TypeBuilder<ObstacleSpawnpoint>& b) {
  b.name("ObstacleSpawnpoint")
      .field("cooldown", &ObstacleSpawnpoint::cooldown)
      .field("myVisibility", &ObstacleSpawnpoint::myVisibility)
      .message("Cooldown", &ObstacleSpawnpoint::Cooldown)
      .message("Taken", &ObstacleSpawnpoint::Taken)
      .message("CooldownReady", &ObstacleSpawnpoint::CooldownReady);
}

void ObstacleSpawnpoint::Awake() {
  if (!myVisibility) myVisibility = getComponentInChildren<CurrentVisibility>();
}

void ObstacleSpawnpoint::Update() {
  if (coolingDown) {
    isReady = false;
    coolingTime -= Time::deltaTime();
    // The frame that ends the countdown still leaves the point unready; the next one looks at
    // occupancy and visibility.
    if (coolingTime <= 0) {
      coolingDown = false;
      coolingTime = 0;
    }
    return;
  }
  const CurrentVisibility* seen = myVisibility.get();
  isReady = !occupied && !(seen && seen->isVis());
}

void ObstacleSpawnpoint::Cooldown() {
  occupied = false;
  coolingDown = true;
  coolingTime = cooldown;
  // Cleared here too, so a spawn before the next Update cannot pick this point.
  isReady = false;
}

void ObstacleSpawnpoint::CooldownReady() {
  coolingDown = false;
  coolingTime = 0;
}

}  // namespace zuvo
