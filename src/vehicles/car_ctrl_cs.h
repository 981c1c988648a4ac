#pragma once
// The player car controller, on the root of every road vehicle the player
// drives in the ordinary stages and on the parked cars waiting to be stolen.
// The car speeds up by itself and the player only steers: once per frame the
// controller yaws the car by the steering value, eases the travel vector
// toward the heading with a grip factor, and moves the car in world space.
// The rigid body supplies gravity and contacts; no force drives the car.
// Almost any hard contact wrecks it: the car breaks into loose parts, an
// explosion is spawned and the round ends. Handling comes from the tuning
// table (car_tuning.h) by `myType`.
//
// Focused pieces do the detail work: the grip model (grip_model.h), the
// ground probe (ground_probe.h), the contact rules (car_contact_rules.h), the
// break-up (car_break_up.h), the tyre-mark hooks (car_skid_hooks.h) and the
// lifetime tallies (car_records.h).
//
// Scene fields: parked, frontShield, cheatEnabled, myType, colli, rendi,
// kolarimassa, blockedTimer. Messages: "GotHit"(int), "Blocker"(int),
// "Bump", "Blocked", "StartEngine".
#include <optional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/math/vector.h"
#include "common/car_type.h"
#include "vehicles/car_skid_hooks.h"

namespace zuvo {

class Collider;
class Renderer;
class Rigidbody;

class CarCtrlCS : public Component {
 public:
  static void describe(TypeBuilder<CarCtrlCS>& b);

  // --- State, in declaration order ----------------------------------------------
  Ref<Component> myAnalytics;   // the end-of-round reporter on this object, if the game has one
  bool parked = false;          // a parked, driverless car that can be stolen (scene)
  int bulldozerHits = 0;
  bool stopAll = false;         // wrecked or blocked out: no more driving
  std::vector<Ref<Renderer>> children;  // every active renderer below the car, at start
  std::vector<ObjectRef> myParts;       // the parts that are painted and fly apart
  float initFriction = 1;
  float friction = 1;
  float sideFriction = 0.99f;
  float speed = 5;
  float initSpeed = 0;
  float acceleration = 1.1f;
  float deceleration = 0.1f;
  float turnSpeed = 6;
  float angleLimit = 81;
  bool noSkidmarks = false;
  CarSkidHooks skids;           // skidLeft/Right, their markers and the four trails
  bool skidOnConcrete = false;
  bool bump = false;            // a wreck is pending, carried out at the top of the next frame
  bool blocked = false;
  bool grounded = false;
  float turnAngle = 0;
  Vec3 curVel;                  // direction and grip; the car moves curVel x speed per second
  float steer = 0;
  bool frontShield = false;     // scene
  float distToGround = 0;
  bool cheatEnabled = false;    // scene
  int kolarimassa = 200;        // break-up mass of the body part
  Ref<Rigidbody> rb;
  bool sandSnow = false;
  Ref<Collider> colli;          // scene, else own
  Ref<Renderer> rendi;          // scene, else own
  std::optional<std::string> previousGroundType;
  float blockedTimer = 0.9f;
  CarType myType = CarType::CAR;  // scene
  int carIndex = 0;
  Vec3 cPoint;                  // unit direction toward the latest contact

  // --- Hooks -------------------------------------------------------------------------
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;

  // --- Operations --------------------------------------------------------------------
  void SetupOverride();
  void CreateSkidmarks();
  void Paint();
  void GetGun();
  void GroundCheck();
  void Bump();
  void DoBreak(bool setTag);
  void StartEngine();
  void GotHit();
  void Blocker();
  void Blocked();

 private:
  void GotHitMessage(int) { GotHit(); }
  void BlockerMessage(int) { Blocker(); }
  void drive(float dt);
  void breakParked();
  void spawnExplosion();
  std::string wreckCause_;  // for the log line of the wreck
};

}  // namespace zuvo
