#pragma once
// The driver of a computer-driven wheel-physics car (car_control.h): a hidden
// navigation agent on a child "Navigator" plans the way toward the target
// (the player, or the current waypoint) and the driver turns its desired
// direction into steering, throttle and brake every physics step. It backs
// off when stuck, and after repeated attempts lifts the car and turns it
// toward the target. While the round is over it coasts to a stop.
//
// Scene fields: carCtrl, target, navigatorRad, navigatorSpeed, followDistance,
// stopTimeReverse, reverseAttemptTime, resetReverseCount, targetAngleMin,
// targetAngleMax, turnSpeed, sleeping, randomVelo, randomPosi.
// Messages: "Alert", "CarCrash".
#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class CarControl;
class NavMeshAgent;
class Rigidbody;

class NPC : public Component {
 public:
  static void describe(TypeBuilder<NPC>& b);

  Ref<CarControl> carCtrl;  // scene, else own
  ObjectRef target;
  Ref<Rigidbody> targetRB;
  Ref<NavMeshAgent> navigator;
  ObjectRef navigatorObject;
  float navigatorRad = 2.5f, navigatorSpeed = 3;
  bool handbrake = false, close = false;
  Vec3 dirToTarget = Vec3::forward();
  float lifetime = 0;
  float followDistance = 2;
  float brakeTime = 0, stoppedTime = 0, reverseTime = 0;
  float lookDot = 0, steerDot = 0;
  float stopTimeReverse = 2;
  float reverseAttemptTime = 1;
  int resetReverseCount = 1;
  int reverseAttempts = 0;
  Vec3 targetVelocity, randomPos;
  float targetAngleMin = 0.4f, targetAngleMax = 0.9f;
  float initTurnSpeed = 0, turnSpeed = 4;
  bool sleeping = false;
  float randomVelo = 1;
  float randomPosi = 0;
  float kaasutus = 0, jarrutus = 0;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  void ChangeTarget(Transform* newTarget);
  void Alert() { sleeping = false; }
  // The car is wrecked: the driver leaves it to the controller.
  void CarCrash();

 private:
  void navigate(CarControl& car);
  void detectStuck(CarControl& car, float dt);
  void steer(CarControl& car);
  void throttleAndBrake(CarControl& car, float dt);
  void faceTarget(bool lift);
  bool resetPending_ = false;
};

}  // namespace zuvo
