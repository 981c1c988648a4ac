/*
 * Drives a vehicle by writing its rigidbody's velocity and yaw directly, with wheel colliders
 * supplying torque and ground contact. Awake() and Start() settle the body, wheels and grip;
 * Update() eases the player's steering and throttle; FixedUpdate() does the driving. Its steps
 * must keep their order: speed and torque are worked out first, the wheels are counted, grounded
 * is settled from that count, and pull() and lean() use the results. CarCrash() sets crashed,
 * which stops the driving and further contacts.
 */
#include "vehicles/car_control.h"

#include <cmath>
#include <string>

#include "input/gamepad_manager.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"
#include "platform/math/random.h"
#include "platform/math/vector_math.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_api.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/storage/settings_store.h"
#include "round/general_manager.h"
#include "common/setting_keys.h"
#include "vehicles/axle_info.h"
#include "vehicles/car_control_rules.h"
#include "vehicles/paint_parts.h"

namespace zuvo {

namespace {
constexpr float kCarControlFallHeight = -46;
constexpr float kSpeedJitter = 0.3f;
// The ray starts 0.05 above the vehicle's position and is 0.8 long, so it reaches 0.75 below that
// position.
constexpr float kGroundRayLift = 0.05f;
constexpr float kGroundRayLength = 0.8f;
constexpr float kPullLagSpeed = 10;
constexpr float kStillSpeed = 0.05f;  // below this the airborne turn has no direction to face
// Ground is what faces within 60 degrees of world up and of the vehicle's
// own up, as for a landing. A wheel pressed against a wall face, or one still
// reaching the ground while the body stands on its nose against a wall, does
// not carry the car: otherwise the pull along the facing drives a car nosed
// up against a wall straight up the wall and over it.
constexpr float kMinGroundCos = 0.5f;

// Both angles must pass. For a car standing on its nose against a wall, the floor's normal is
// straight up but the car's own up lies level, so the dot product is about 0 and the floor does
// not count; the wall itself already fails on normal.y.
bool facesUp(Vec3 normal, Vec3 vehicleUp) { return normal.y >= kMinGroundCos && Dot(normal, vehicleUp) >= kMinGroundCos; }

bool standsOnGround(const WheelCollider& wheel, Vec3 vehicleUp) {
  WheelHit hit;
  return wheel.getGroundHit(hit) && facesUp(hit.normal, vehicleUp);
}
const Vec3 kCarControlCentreOfMass{0, -0.1f, 0};
const Vec3 kCarControlGunMount{0, 1, 0};

void forEachWheel(const std::vector<Ref<AxleInfo>>& axles, auto&& action) {
  for (const Ref<AxleInfo>& axle : axles) {
    AxleInfo* a = axle.get();
    if (!a) continue;
    if (WheelCollider* w = a->leftWheel.get()) action(*w);
    if (WheelCollider* w = a->rightWheel.get()) action(*w);
  }
}

// Only the stiffness of each curve is changed and written back, so the rest of the wheel's
// friction curve stays as it was set up.
void setGrip(WheelCollider* wheel, float forward, float sideways) {
  if (!wheel) return;
  WheelFrictionCurve f = wheel->forwardFriction();
  f.stiffness = forward;
  wheel->setForwardFriction(f);
  WheelFrictionCurve s = wheel->sidewaysFriction();
  s.stiffness = sideways;
  wheel->setSidewaysFriction(s);
}
}  // namespace

void CarControl::describe(TypeBuilder<CarControl>& b) {
  std::vector<std::string> types;
  // The names are listed in enum order, so a name's place in the list equals its CarType value.
  for (int i = 0; i < kCarTypeCount; ++i) types.emplace_back(carTypeName(static_cast<CarType>(i)));
  b.name("CarControl")
      .field("isPlayer", &CarControl::isPlayer)
      .field("gun", &CarControl::gun)
      .field("driver", &CarControl::driver)
      .field("friction", &CarControl::friction)
      .field("sideFriction", &CarControl::sideFriction)
      .field("customGravity", &CarControl::customGravity)
      .field("turnSpeed", &CarControl::turnSpeed)
      .field("acceleration", &CarControl::acceleration)
      .field("speed", &CarControl::speed)
      .field("maxSteeringAngle", &CarControl::maxSteeringAngle)
      .field("suspensionSpring", &CarControl::suspensionSpring)
      .field("suspensionDamper", &CarControl::suspensionDamper)
      .field("setWheelRadius", &CarControl::setWheelRadius)
      .field("wheelRadius", &CarControl::wheelRadius)
      .field("axleInfos", &CarControl::axleInfos)
      .field("rb", &CarControl::rb)
      .field("wheelCount", &CarControl::wheelCount)
      .field("gripForwardFront", &CarControl::gripForwardFront)
      .field("gripSidewaysFront", &CarControl::gripSidewaysFront)
      .field("gripForwardRear", &CarControl::gripForwardRear)
      .field("gripSidewaysRear", &CarControl::gripSidewaysRear)
      .field("exploPrefab", &CarControl::exploPrefab)
      .field("myType", &CarControl::myType, types)
      .field("vehicleParts", &CarControl::vehicleParts)
      .field("carBody", &CarControl::carBody)
      .field("tiltSpeed", &CarControl::tiltSpeed)
      .field("tiltAngle", &CarControl::tiltAngle)
      .message("Kill", &CarControl::Kill)
      .message("Blocker", &CarControl::Blocker)
      .validate([](const CarControl& c, std::vector<std::string>& errors) {
        // Start() takes entry 0 as the front and entry 1 as the rear when it hands out grip, so
        // the order of the entries matters as well as their number.
        if (c.axleInfos.size() < 2) errors.push_back("axleInfos needs the front and the rear axle");
        // Written as a negated comparison so that NaN is reported too; a plain <= 0 test would let
        // it pass.
        if (!(c.wheelRadius > 0)) errors.push_back("wheelRadius must be positive");
        if (c.wheelCount < 0) errors.push_back("wheelCount must not be negative");
      });
}

// --- Creation ------------------------------------------------------------------------

void CarControl::Awake() {
  if (!rb) rb = getComponent<Rigidbody>();
  // Only a warning, because the rest copes: FixedUpdate() returns at once without a body, so the
  // vehicle does not drive.
  if (!rb) log::warn("vehicles", "rigidbody missing! " + gameObject().name());
  // This has to happen before Start(), which hands the radius to the wheel colliders.
  if (!(wheelRadius > 0)) wheelRadius = 0.35f;
  if (isPlayer) {
    if (GeneralManager* gm = GeneralManager::Instance.get()) {
      gm->currentVehicle = Engine::current().settings().getString(keys::kCurrentSelection);
      gm->SetTarget(&transform());
    }
  }
}

void CarControl::Start() {
  GeneralManager* gm = GeneralManager::Instance.get();
  if (isPlayer) {
    collectPaintParts(gameObject(), children, myParts);
    paintParts(myParts, myType);
    if (GamepadManager* pad = GamepadManager::Instance.get()) pad->SetSteering(turnSpeed, gameObject().name());
    if (Engine::current().settings().getInt(keys::kZuvocalypse) > 0) {
      // The template's own gun, else the round manager's.
      GameObject* source = gun ? gun.get() : (gm ? gm->gunPrefab.get() : nullptr);
      if (source) {
        InstantiateOptions on;
        on.parent = &transform();
        Engine::current().instantiate(*source, on)->transform().setLocalPosition(kCarControlGunMount);
      }
    }
  } else if (gm) {
    // Balanced by the -1 in CarCrash(), so an enemy vehicle is counted from its start until its
    // wreck.
    gm->EnemyCalculate(1);
  }
  // Applies to the player as well. A speed of 10 ends between 9.7 and 10.3, and since torque is
  // proportional to speed, it varies by the same 3 percent.
  speed += gameRandom().Range(-kSpeedJitter, kSpeedJitter);
  // Overrides the field's default of 1: the player's throttle builds up from zero, and a value
  // some driver wrote before Start() is lost.
  accel = 0;
  crashed = false;

  if (!axleInfos.empty() && axleInfos[0]) frontwheels = {axleInfos[0]->leftWheel, axleInfos[0]->rightWheel};
  if (axleInfos.size() > 1 && axleInfos[1]) rearwheels = {axleInfos[1]->leftWheel, axleInfos[1]->rightWheel};
  for (const Ref<WheelCollider>& w : frontwheels) setGrip(w.get(), gripForwardFront, gripSidewaysFront);
  for (const Ref<WheelCollider>& w : rearwheels) setGrip(w.get(), gripForwardRear, gripSidewaysRear);

  // Must be taken before the first physics step, because FixedUpdate() keeps changing friction and
  // needs this as the value to return to.
  initFriction = friction;
  if (Rigidbody* body = rb.get()) body->setCenterOfMass(kCarControlCentreOfMass);
  for (const Ref<AxleInfo>& axle : axleInfos) {
    AxleInfo* a = axle.get();
    if (!a) continue;
    // Both wheels keep the left wheel's target position.
    const float target = a->leftWheel ? a->leftWheel->suspensionSpring().targetPosition : 0.5f;
    // An axle without a left wheel still gets its right wheel set up, with a target position of
    // 0.5.
    for (WheelCollider* w : {a->leftWheel.get(), a->rightWheel.get()}) {
      if (!w) continue;
      if (setWheelRadius) w->setRadius(wheelRadius);
      w->setSuspensionSpring({suspensionSpring, suspensionDamper, target});
    }
  }
}

// --- Every frame -----------------------------------------------------------------------

void CarControl::Update() {
  if (crashed) return;
  const float dt = Time::deltaTime();
  if (isPlayer) {
    const GamepadManager* pad = GamepadManager::Instance.get();
    // Without a gamepad manager the steering eases back to straight ahead. At turnSpeed 3 and a
    // frame of 0.02 seconds it closes 6 percent of the gap.
    tmpSteer = Lerp(tmpSteer, pad ? pad->steer : 0.0f, turnSpeed * dt);
    accel = car_control::nextPlayerThrottle(accel, acceleration, dt);
  }
  if (transform().position().y < kCarControlFallHeight) CarCrash();
}

// --- Every physics step -------------------------------------------------------------------

void CarControl::FixedUpdate() {
  Rigidbody* body = rb.get();
  if (!body) return;
  const Vec3 velocity = body->velocity();
  velMag = velocity.magnitude();
  velRecord = std::max(velRecord, velMag);
  localVelocity = transform().inverseTransformDirection(velocity);
  if (crashed) return;

  // Uses the friction left by the previous step, since this step's easing comes further down.
  currentMotor = car_control::motorTorque(friction, accel, brake, speed, wheelCount);
  countAndDrive();
  if (crashed) return;  // a wheel met an enemy
  updateGrounded();
  const float dt = Time::deltaTime();
  // Hard steering moves friction toward sideFriction, anything gentler back toward its starting
  // value. From 3 toward 0.9 with dt 0.02 the first step gives 2.958. Both the torque and the pull
  // in pull() depend on it, so a held turn gradually makes the car slide.
  friction = Lerp(friction, std::fabs(tmpSteer) > 0.5f ? sideFriction : initFriction, dt);
  pull(dt);
  lean(dt);
}

bool CarControl::wheelTouchesEnemy(const WheelCollider& wheel) const {
  WheelHit hit;
  if (!wheel.getGroundHit(hit) || !hit.collider) return false;
  return hit.collider->gameObject().compareTag("Enemy");
}

// Checks both wheels of an axle before giving either torque. Torque goes to wheels in the air too;
// only the count and the enemy test need ground.
void CarControl::countAndDrive() {
  groundedWheels = 0;
  for (const Ref<AxleInfo>& axle : axleInfos) {
    AxleInfo* a = axle.get();
    if (!a) continue;
    for (WheelCollider* w : {a->leftWheel.get(), a->rightWheel.get()}) {
      if (!w || !standsOnGround(*w, transform().up())) continue;
      ++groundedWheels;
      if (wheelTouchesEnemy(*w)) {
        CarCrash();
        // Leaves at once because CarCrash() has just destroyed the wheels, which must not be given
        // torque again.
        return;
      }
    }
    for (WheelCollider* w : {a->leftWheel.get(), a->rightWheel.get()})
      if (w) w->setMotorTorque(currentMotor);
  }
}

// Two wheels on the ground set grounded; clearing it takes no wheel on the ground and no ground
// under the ray. Anything between keeps the previous state, so a car bouncing on one wheel does
// not flicker between driving and falling.
void CarControl::updateGrounded() {
  if (groundedWheels >= 2) grounded = true;
  const Vec3 down = -transform().up();
  auto hit = Physics::raycast(transform().position() - down * kGroundRayLift, down, kGroundRayLength,
                              Physics::kDefaultRaycastLayers, Physics::TriggerRule::Ignore);
  // A surface too steep to stand on is treated as if the ray had met nothing, so a wall cannot
  // keep the car grounded.
  if (hit && !facesUp(hit->normal, -down)) hit.reset();
  if (hit && hit->gameObject && &hit->gameObject->transform().root() != &transform().root() && groundedWheels >= 2)
    grounded = true;
  else if (!hit && groundedWheels == 0)
    grounded = false;
}

void CarControl::pull(float dt) {
  Rigidbody& body = *rb.get();
  Transform& t = transform();
  if (grounded) {
    const Vec3 drive = t.forward() * currentMotor;
    // Above speed 10 the target itself lags behind the facing, so a fast car drifts wide before it
    // follows its nose.
    targetDir = velMag > kPullLagSpeed ? Lerp(targetDir, drive, turnSpeed * dt) : drive;
    // Friction counts squared: with dt 0.02, friction 3 moves the velocity 18 percent of the way
    // to the target, while 0.9 moves it only 1.62 percent.
    body.setVelocity(Lerp(body.velocity(), targetDir, friction * friction * dt));
    body.setAngularVelocity(t.up() * car_control::yawRate(tmpSteer, turnSpeed, velMag));
    return;
  }
  const Vec3 v = body.velocity() - Vec3::up() * (customGravity * dt);
  body.setVelocity(v);
  // In the air the nose turns toward the direction of travel, so a falling car dips.
  if (v.magnitude() > kStillSpeed) t.setRotation(Slerp(t.rotation(), LookRotation(v, Vec3::up()), dt));
}

void CarControl::lean(float dt) {
  tilttaus = velMag > 15 ? tmpSteer : 0;
  GameObject* bodyMesh = carBody.get();
  if (!bodyMesh) return;
  // The target is an absolute angle, not an addition, so the body swings back upright once the
  // steering is released or the speed drops.
  const Quat target = Euler(0, 0, car_control::leanDegrees(velMag, tmpSteer, tiltAngle));
  Transform& b = bodyMesh->transform();
  b.setLocalRotation(Slerp(b.localRotation(), target, dt * tiltSpeed));
}

// --- Contacts ---------------------------------------------------------------------------------

void CarControl::OnCollisionEnter(const Collision& collision) {
  if (crashed) return;
  GameObject* other = collision.gameObject;
  if (!other) return;
  const GeneralManager* gm = GeneralManager::Instance.get();
  car_control::ContactFacts facts;
  facts.roundOver = gm && gm->gameOver;
  facts.selfIsTank = gameObject().compareTag("Tank");
  facts.otherTag = other->tag();
  facts.otherName = other->name();
  facts.otherLayer = other->layer();
  facts.contactCount = collision.contactCount;
  // Left at its default without contact points, which does no harm because contactWrecks() returns
  // before reading it.
  if (collision.contactCount > 0) facts.firstNormal = collision.getContact(0).normal;
  facts.up = transform().up();
  if (car_control::contactWrecks(facts)) {
    log::info("vehicles", gameObject().name() + " wrecked (hit " + other->name() + ")");
    CarCrash();
  }
}

}  // namespace zuvo
