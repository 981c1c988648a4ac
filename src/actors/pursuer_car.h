#pragma once
// What the two respawning pursuers (CarAINavmeshPool and
// CarAINavmeshPoolWaypoints) share: their start spot, agent, target and
// wreck state, the per-frame upkeep (a wrecked car keeps its body kinematic
// and its collider off; the velocity is estimated from the last frame's
// movement) and the steps of wrecking and coming back.
#include <cstdint>

#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class Collider;
class NavMeshAgent;
class Rigidbody;

class PursuerCar : public Component {
 public:
  static void describe(TypeBuilder<PursuerCar>& b);

  float minWait = 0.1f, maxWait = 3.1f;  // scene: random waits, seconds
  bool respawn = true;                   // scene: come back after a wreck
  Vec3 startSpot;
  Quat startRot;
  Ref<NavMeshAgent> navMeshComponent;
  ObjectRef player;                      // the chase target
  bool bump = false;                     // wrecked, waiting to come back
  float tracingFrequency = 0.2f;
  bool startSpotOpen = false;
  Vec3 velocity, prevPos;

  void Update() override;

 protected:
  // The random pause, 0.1 to 1.1 s, before a respawned car drives off.
  static float setOffWait();
  // Moves the car (and restarts the velocity estimate there).
  void teleport(Vec3 position);
  void teleport(Vec3 position, Quat rotation);
  // Whether a wreck may start now: not while wrecked, and not twice in one
  // frame (a car that came straight back must not take a second trigger of
  // the same crash, such as a blast's "Bump" after its own contact).
  bool canWreck() const;
  // Wreck: `bump` set, collider off, body kinematic.
  void freezeWreck();
  // A wreck for good: as freezeWreck, also the car's own renderer and the
  // body's gravity off.
  void freezeForGood();
  // Agent off and the car parked far outside the stage (the end of Remove).
  void parkForGood();
  // The respawn steps after the pose: `bump` cleared, agent on with its path
  // dropped and speed 0, collider on, body dynamic.
  void reviveAtStart();
  // Records the start pose and finds the target and the agent.
  void takeStartPose();
  bool checkStartSpot();
  void setAgentSpeed(float speed);
  Rigidbody* body() const;
  Collider* collider() const;
  NavMeshAgent* agent() const;
  static bool roundOver();

 private:
  uint64_t wreckFrame_ = 0;
  bool wreckedOnce_ = false;
};

}  // namespace zuvo
