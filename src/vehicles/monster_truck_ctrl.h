#pragma once
// A show truck on a waypoint loop: it drives forward at `moveSpeed` and turns
// about the vertical axis towards the current waypoint (`kohde`); every
// `tracingFrequency` seconds it checks whether it is within the squared
// distance `closeDist` of that waypoint and moves on to the next one (after
// the last, the first). After the round it slows to a stop. Without
// waypoints it drives straight on.
//
// Named call: Tracing (repeating).
#include <vector>

#include "platform/core/component.h"

namespace zuvo {

class Rigidbody;

class MonsterTruckCtrl : public Component {
 public:
  static void describe(TypeBuilder<MonsterTruckCtrl>& b);

  ObjectRef kohde;                   // the current waypoint
  float tracingFrequency = 0.2f;
  float moveSpeed = 11;
  std::vector<ObjectRef> waypoints;  // scene
  int currentWaypoint = 0;
  int closeDist = 16;                // squared distance
  Ref<Rigidbody> rb;
  float turnSpeed = 1.6f;

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void Tracing();
};

}  // namespace zuvo
