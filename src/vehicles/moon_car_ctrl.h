#pragma once
// The moon buggy: a physics vehicle on four raycast wheels under the moon's
// gravity. The front wheels drive and steer; the throttle is automatic (full
// going straight, 0.4 while steering hard); the tyres' sideways grip fades
// above half the top speed and returns below it; the body leans into turns.
// It wrecks like the player car (contacts, bullets and laser hits, blockers,
// falls): the round ends, the body breaks into loose parts, the crash dummy
// is thrown out and an explosion is spawned.
//
// Also: a blocked buggy keeps its throttle rule and applies throttle x the
// fading `speed`, so it really rolls to a stop; once the round is over the
// motors are cut while the brakes hold; the physics wheels are removed with
// the body at a wreck (the parts get bodies of their own, which the wheels
// would otherwise ride on); a part gets a navigation obstacle only when it
// has none; and the wreck reports the round's end event as the player car
// does.
//
// Scene fields: crashDummy, colli, rendi, carBody, the four wheels, the tyre
// stiffnesses, speed, brakeForce, topSpeed, tiltSmooth, tiltAngle,
// centerOfMass, blockedTimer, kolarimassa, turnSpeed (the steering's easing
// rate, registered at start). Messages: "GotHit"(int), "Blocker"(int),
// "Bump", "Blocked", "Post".
#include <array>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class Collider;
class Renderer;
class Rigidbody;
class WheelCollider;

class MoonCarCtrl : public Component {
 public:
  static void describe(TypeBuilder<MoonCarCtrl>& b);

  // --- State, in declaration order ----------------------------------------------
  ObjectRef crashDummy;                 // scene: the figure thrown out at a wreck
  bool stopAll = false;                 // wrecked or blocked out
  std::vector<Ref<Renderer>> children;  // every active renderer below the buggy, at start
  std::vector<ObjectRef> myParts;       // the parts that fly apart ("kori" is the body)
  bool bump = false;                    // a wreck is pending
  bool blocked = false;
  bool posted = false, dontPost = false;
  int kolarimassa = 200;
  Ref<Collider> colli;                  // scene, else own
  Ref<Renderer> rendi;                  // scene, else own
  Ref<WheelCollider> FrontLeftWheel, FrontRightWheel, BackLeftWheel, BackRightWheel;  // scene
  bool grounded = false;                // a front wheel touches the ground
  float frontForwardFriction = 4, rearForwardFriction = 2;
  float frontSidewaysFriction = 3, rearSidewaysFriction = 2;
  float frontMinSlip = 2, rearMinSlip = 1.8f;
  float frictionLoseSpeed = 0.5f, frictionRecoverSpeed = 4;
  float throttle = 1;
  float speed = 800;                    // motor torque of a front wheel at full throttle, N*m
  int brakeForce = 5000;                // brake torque once the round is over
  int topSpeed = 20;                    // grip fades above half of it
  ObjectRef carBody;                    // scene: the body that leans
  float tiltSmooth = 3, tiltAngle = 15;
  float tilttaus = 0;
  Ref<Rigidbody> rb;
  Vec3 localVel;
  Vec3 centerOfMass{0, -0.5f, -0.1f};
  float blockedTimer = 0.9f;
  float kulma = 0;                      // z of the ground normal under the buggy
  bool fourWheelGrounded = false;
  // Declared for the vehicle family; only turnSpeed is read (the steering rate).
  std::string vehicleName = "Buggy";
  int bulldozerHits = 0;
  bool createMeshColls = false;
  float maxThrottle = 1;
  float turnSpeed = 4.65f;
  float minSpeedForTurning = 0;

  // --- Hooks -------------------------------------------------------------------------
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;

  // --- Operations --------------------------------------------------------------------
  void GotHit();
  void Blocker();
  void Blocked();
  void Bump();  // carries out a pending wreck; nothing when none is pending
  void Post() { posted = true; }

  // The four wheels in the order front left, front right, back left, back right
  // (null where a wheel is missing).
  std::array<WheelCollider*, 4> wheels() const;

 private:
  void GotHitMessage(int) { GotHit(); }
  void BlockerMessage(int) { Blocker(); }
  void drive(float speedNow);
  void easeGrip(float speedNow);
  void lean(float speedNow, float steer);
  void breakApart();
  std::string wreckCause_;
  Ref<Component> myAnalytics_;  // the end-of-round reporter on this object, if the game has one
};

}  // namespace zuvo
