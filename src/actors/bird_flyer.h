#pragma once
// A bird sitting idle until a vehicle ("Player", "Enemy" or "Civilian" at
// the root of what enters its trigger) comes close; then it flies off for
// good: forward at a swinging speed, turning toward a new random waypoint
// now and then, and it is switched off once above its ceiling.
//
// Scene fields: idleAnim, flyAnim, MaxWaitTime, RandomPositionXRange,
// RandomPositionYRange, RandomPositionZRange, RotSpeed, MoveSpeed,
// AnimSpeed, ceiling, anim (else its own or a child's Animation).
#include <string>

#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class Animation;

class BirdFlyer : public Component {
 public:
  static void describe(TypeBuilder<BirdFlyer>& b);

  int mask = -1;  // all layers; no effect
  std::string idleAnim = "bird_idle", flyAnim = "bird_fly";
  float MaxWaitTime = 1;
  float RandomPositionXRange = 15, RandomPositionYRange = 3, RandomPositionZRange = 15;
  float RotSpeed = 1;
  float MoveSpeed = 4;
  float AnimSpeed = 2.8f;
  Vec3 targetPosition;
  bool fly = false;
  Ref<Animation> anim;
  int ceiling = 70;
  float nextBrain = 0;

  void Awake() override;
  void Update() override;
  void OnTriggerEnter(Collider* other) override;

 private:
  void setFlySpeed(float speed);
};

}  // namespace zuvo
