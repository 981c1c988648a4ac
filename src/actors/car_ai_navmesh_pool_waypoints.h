#pragma once
// A respawning car that drives a loop of waypoints (or chases the player
// when it has none): every wreck scores, shows a wreck from its
// HylytCivilian ring when one is set, and the car comes back at its start
// spot, starting the loop again at waypoint 0. While the spot is blocked it
// waits visibly 10 units above it, rechecking every 0.7 s. At the round's
// end it rolls to a stop.
//
// Named call: TracePlayer (repeating). Message: "Bump" (wreck now).
#include <vector>

#include "actors/pursuer_car.h"

namespace zuvo {

class HylytCivilian;
class Task;

class CarAINavmeshPoolWaypoints : public PursuerCar {
 public:
  static void describe(TypeBuilder<CarAINavmeshPoolWaypoints>& b);

  CarAINavmeshPoolWaypoints();

  Ref<HylytCivilian> hylyt;        // scene: the ring its wrecks come from, or none
  int moveSpeed = 16;              // scene: agent speed
  bool useWaypoints = true;        // scene
  std::vector<ObjectRef> waypoints;  // scene: the loop, in driving order
  int currentWaypoint = 0;
  float closeDist = 3.0f;          // scene: a waypoint counts as reached inside this
  Ref<Rigidbody> rb;
  bool isWaiting = false;          // a wait for a clear start spot is running

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;

  void TracePlayer();
  void Bump();
  void Remove();

 private:
  static Task SetOff(Ref<CarAINavmeshPoolWaypoints> self, float wait);
  static Task WaitForClearSpot(Ref<CarAINavmeshPoolWaypoints> self);
  bool followsWaypoints() const { return useWaypoints && !waypoints.empty(); }
  void countWreck();
  void showWreck();
  void prepareRespawn();
  void respawnNow();
};

}  // namespace zuvo
