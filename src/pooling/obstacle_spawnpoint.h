#pragma once
// A spawn point of the rally spawner: ready while it is neither occupied nor
// seen by a camera, and for `cooldown` seconds after each spawn not at all.
// Without a CurrentVisibility (its own when unset) it counts as unseen.
//
// Scene fields: cooldown, myVisibility.
#include "platform/core/component.h"

namespace zuvo {

class CurrentVisibility;

class ObstacleSpawnpoint : public Component {
 public:
  static void describe(TypeBuilder<ObstacleSpawnpoint>& b);

  bool isReady = true;
  bool occupied = false;
  bool coolingDown = false;
  float cooldown = 3.5f;
  float coolingTime = 0;
  Ref<CurrentVisibility> myVisibility;

  void Awake() override;
  void Update() override;

  // Frees the point and starts its cool-down.
  void Cooldown();
  void Taken() { occupied = true; }
  void CooldownReady();
};

}  // namespace zuvo
