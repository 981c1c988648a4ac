#pragma once
// Swings an object to and fro about the world up axis: its yaw runs between
// its start yaw - `arc` / 2 and + `arc` / 2 and back every `period` seconds
// of game time (a rapid-fire turret raking a road).
//
// Scene fields: arc (degrees, 60), period (seconds, 6).
#include "platform/core/component.h"

namespace zuvo {

class TurretSweep : public Component {
 public:
  static void describe(TypeBuilder<TurretSweep>& b);

  float arc = 60;
  float period = 6;

  void Start() override;
  void Update() override;

 private:
  float startYaw_ = 0;
  float elapsed_ = 0;
};

}  // namespace zuvo
