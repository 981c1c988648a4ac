#pragma once
// The arcade controller of wheel-physics vehicles (the rally and aftermath
// sets, and computer-driven cars): four wheel colliders carry the body, the
// motor torque pushes it, and every physics step the controller pulls the
// velocity toward the facing, sets the yaw rate straight from the steering,
// adds gravity in the air and leans the body. The player's vehicle steers
// from the steering input at full throttle; a computer driver (npc.h) writes
// `accel`, `brake`, `tmpSteer` and `turnSpeed` instead. A hard contact from
// the side or above wrecks it: its parts fly apart and, for the player, the
// round ends. The numbers live in car_control_rules.h.
//
// Scene fields: isPlayer, gun, driver, friction, sideFriction, customGravity,
// turnSpeed, acceleration, speed, maxSteeringAngle, suspensionSpring,
// suspensionDamper, setWheelRadius, wheelRadius, axleInfos, rb, wheelCount,
// grip* (4), exploPrefab, myType, vehicleParts, carBody, tiltSpeed, tiltAngle.
// Messages: "Kill"(float), "Blocker"(int).
#include <array>
#include <vector>

#include "platform/core/component.h"
#include "platform/math/vector.h"
#include "common/car_type.h"

namespace zuvo {

class AxleInfo;
class Renderer;
class Rigidbody;
class WheelCollider;

class CarControl : public Component {
 public:
  static void describe(TypeBuilder<CarControl>& b);
  static inline float debugKitka = 1;  // the shared default grip stiffness

  // --- State, in declaration order ------------------------------------------------
  bool isPlayer = false;        // scene
  ObjectRef gun;                // scene: mounted in the Zuvocalypse mode (player only); else the round manager's
  ObjectRef driver;             // scene: the seated driver figure
  Vec3 localVelocity;           // body velocity in the vehicle's axes
  Vec3 targetDir;               // the velocity the controller pulls toward
  int groundedWheels = 0;
  float initFriction = 1;
  float friction = 3;
  float sideFriction = 0.9f;
  float customGravity = 10;
  float turnSpeed = 3;
  float acceleration = 1.1f;
  float speed = 10;
  float maxSteeringAngle = 25;
  float suspensionSpring = 35000, suspensionDamper = 4500;
  bool setWheelRadius = true;
  float wheelRadius = 0.35f;
  float accel = 1, brake = 0;
  float velMag = 0, velRecord = 0;
  std::vector<Ref<AxleInfo>> axleInfos;  // scene: front, then rear
  Ref<Rigidbody> rb;                     // scene, else own
  bool grounded = false;
  int wheelCount = 4;
  std::array<Ref<WheelCollider>, 2> frontwheels, rearwheels;
  float gripForwardFront = debugKitka, gripSidewaysFront = debugKitka;
  float gripForwardRear = debugKitka, gripSidewaysRear = debugKitka;
  float currentMotor = 0;
  bool crashed = false;
  float tmpSteer = 0;
  ObjectRef exploPrefab;        // scene
  CarType myType = CarType::BUBBLE;
  std::vector<Ref<Renderer>> children;
  std::vector<ObjectRef> myParts;
  std::vector<ObjectRef> vehicleParts;  // scene: fly apart on a wreck
  ObjectRef carBody;                    // scene: the leaning body mesh
  float tiltSpeed = 3, tiltAngle = 30;
  float tilttaus = 0;
  // Declared for the vehicle's record; they change nothing.
  Vec3 com, curVel;
  float deceleration = 0.8f, slopeLimit = 0.7f;
  bool handbrake = false, reversing = false, braking = false, bump = false;
  float currentSteering = 0;

  // --- Hooks ------------------------------------------------------------------------
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;

  // --- Operations -------------------------------------------------------------------
  // Wrecks the vehicle, once.
  void CarCrash();
  // Both wreck at once, whatever the argument.
  void Kill(float) { CarCrash(); }
  void Blocker(int) { CarCrash(); }

 private:
  void countAndDrive();
  void updateGrounded();
  void pull(float dt);
  void lean(float dt);
  void throwParts(Vec3 velocity);
  bool wheelTouchesEnemy(const WheelCollider& wheel) const;
};

}  // namespace zuvo
