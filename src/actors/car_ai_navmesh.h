#pragma once
// The single-use pursuer (the apocalypse police pool's cars): it sets itself
// up on every activation, chases the player, and on hitting anything but the
// ground or a wreck it crashes: scores, explodes, leaves a wreck body thrown
// away from what it hit, and deactivates itself (which returns it to its
// pool). A touched "Explodable" prop blows up with it.
//
// Named call: TracePlayer (repeating). Messages: "Kill" with a delay (crash
// after it), "Bump" (completes a pending crash).
#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class NavMeshAgent;
class Rigidbody;
class Task;

class CarAINavmesh : public Component {
 public:
  static void describe(TypeBuilder<CarAINavmesh>& b);

  bool isPolice = false;      // scene
  ObjectRef crashedCar;       // scene: the wreck body template
  Vec3 startSpot;
  Ref<NavMeshAgent> navMeshComponent;
  ObjectRef player;
  bool bump = false;          // a crash is pending
  bool crash = false;         // the crash has happened
  float tracingFrequency = 0.1f;
  float moveSpeed = 16.0f;    // scene
  float minSpeed = 4.0f;      // scene
  Ref<Rigidbody> rb;
  Vec3 cPoint;                // unit vector towards the last thing hit

  void OnEnable() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;

  void TracePlayer();
  void Kill(float delay);
  // Marks the crash at once; for code only, as a message name has one
  // handler and "Kill" is the one with the delay.
  void Kill() { bump = true; }
  void Bump();

 private:
  static Task KillAfter(Ref<CarAINavmesh> self, float delay);
  void Crash();
};

}  // namespace zuvo
