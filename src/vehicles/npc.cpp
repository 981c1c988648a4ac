/*
 * Drives a CarControl by writing its tmpSteer, accel, brake and turnSpeed from the direction a
 * navigation agent wants to take. Start creates the agent; FixedUpdate then plans, measures
 * nearness, looks for a standstill, steers, and sets throttle and brake. That order matters: steer
 * leaves lookDot and handbrake for throttleAndBrake, and detectStuck needs the fresh `close`. A
 * reset requested by detectStuck is carried out at the start of the next step that runs.
 */
#include "vehicles/npc.h"

#include <cmath>

#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/rigidbody.h"
#include "round/general_manager.h"
#include "vehicles/car_control.h"

namespace zuvo {

namespace {
constexpr float kNearSquared = 40;  // within sqrt(40) units the steering softens
constexpr float kResetLift = 2;

Vec3 flat(Vec3 v) { return {v.x, 0, v.z}; }
// Lengths under 1e-5 give a zero vector instead of a division by almost nothing, so callers can
// test the result for "no direction".
Vec3 unit(Vec3 v) {
  const float m = v.magnitude();
  return m < 1e-5f ? Vec3{} : v / m;
}
}  // namespace

void NPC::describe(TypeBuilder<NPC>& b) {
  b.name("NPC")
      .field("carCtrl", &NPC::carCtrl)
      .field("target", &NPC::target)
      .field("navigatorRad", &NPC::navigatorRad)
      .field("navigatorSpeed", &NPC::navigatorSpeed)
      .field("followDistance", &NPC::followDistance)
      .field("stopTimeReverse", &NPC::stopTimeReverse)
      .field("reverseAttemptTime", &NPC::reverseAttemptTime)
      .field("resetReverseCount", &NPC::resetReverseCount)
      .field("targetAngleMin", &NPC::targetAngleMin)
      .field("targetAngleMax", &NPC::targetAngleMax)
      .field("turnSpeed", &NPC::turnSpeed)
      .field("sleeping", &NPC::sleeping)
      .field("randomVelo", &NPC::randomVelo)
      .field("randomPosi", &NPC::randomPosi)
      .message("Alert", &NPC::Alert)
      .message("CarCrash", &NPC::CarCrash);
}

void NPC::Start() {
  if (!carCtrl) carCtrl = getComponent<CarControl>();
  CarControl* car = carCtrl.get();
  if (!car) {
    log::warn("actors", gameObject().name() + ": NPC without a CarControl; removed");
    Engine::current().destroy(this);
    return;
  }
  // The car's own rate is kept so that throttleAndBrake can put it back once a handbrake turn has
  // slowed down; the raised rate applies during the turn.
  initTurnSpeed = car->turnSpeed;
  turnSpeed = 1.2f * initTurnSpeed;
  if (!target) {
    GameObject* player = Engine::current().findWithTag("Player");
    if (!player) {
      log::warn("actors", "no player found");
      Engine::current().destroy(this);
      return;
    }
    target = player->ref();
    targetRB = player->getComponent<Rigidbody>();
  }
  Rng& rng = gameRandom();
  GameObject& nav = *Engine::current().createObject("Navigator");
  nav.transform().setParent(&transform(), false);
  nav.transform().setLocalPosition({});
  NavMeshAgent* agent = nav.addComponent<NavMeshAgent>();
  // The agent is a planner here: with both updates off it does not move its object, and the car's
  // physics does the driving.
  agent->setUpdatePosition(false);
  agent->setUpdateRotation(false);
  agent->setRadius(navigatorRad);
  agent->setSpeed(navigatorSpeed);
  agent->setHeight(1);
  agent->setAvoidancePriority(rng.Range(50, 99));
  agent->setStoppingDistance(5);
  navigatorObject = nav.ref();
  navigator = agent;

  // The spreads make drivers with equal settings behave differently; a targetAngleMin of 0.4 ends
  // up between 0.35 and 0.45.
  targetAngleMin += rng.Range(-0.05f, 0.05f);
  targetAngleMax += rng.Range(-0.05f, 0.05f);
  turnSpeed += rng.Range(-0.2f, 0.2f);

  if (GameObject* t = target.get()) {
    agent->setDestination(t->transform().position());
    const Vec3 desired = flat(agent->desiredVelocity());
    if (desired.sqrMagnitude() > 0) transform().setRotation(LookRotation(desired, Vec3::up()));
  }
}

void NPC::Update() { lifetime += Time::deltaTime(); }

void NPC::FixedUpdate() {
  CarControl* car = carCtrl.get();
  if (sleeping || !car) return;
  const float dt = Time::deltaTime();
  if (resetPending_) {
    resetPending_ = false;
    faceTarget(true);
  }
  // With no wheel on the ground the agent is off, and navigate keeps the last dirToTarget.
  if (NavMeshAgent* agent = navigator.get()) agent->setEnabled(car->groundedWheels >= 1);
  const GeneralManager* gm = GeneralManager::Instance.get();
  if (gm && gm->gameOver) {
    // Both values ease by a share of the remaining gap: at a dt of 0.02 accel closes 1.6% of it
    // per step.
    car->accel = Lerp(car->accel, 0.01f, 0.8f * dt);
    car->tmpSteer = Lerp(car->tmpSteer, 0, 0.6f * dt);
    return;
  }
  navigate(*car);
  brakeTime = std::max(0.0f, brakeTime - dt);
  const GameObject* t = target.get();
  close = t && Distance(t->transform().position(), transform().position()) <= followDistance;
  detectStuck(*car, dt);
  reverseTime = std::max(0.0f, reverseTime - dt);
  steer(*car);
  throttleAndBrake(*car, dt);
}

void NPC::navigate(CarControl& car) {
  GameObject* t = target.get();
  NavMeshAgent* agent = navigator.get();
  if (t && agent && car.groundedWheels >= 2 && agent->enabled()) {
    const Rigidbody* body = targetRB.get();
    const Vec3 v = body ? flat(body->velocity()) : Vec3{};
    // Just the direction of the target's motion counts, so the aim point leads it by randomVelo
    // units at whatever speed it moves.
    targetVelocity = unit(v) * randomVelo;
    randomPos = t->transform().right() * randomPosi;
    agent->setDestination(t->transform().position() + targetVelocity + randomPos);
    const Vec3 desired = unit(agent->desiredVelocity());
    if (desired.sqrMagnitude() > 0) dirToTarget = desired;
  }
  if (GameObject* nav = navigatorObject.get()) nav->transform().setLocalPosition({});
}

void NPC::detectStuck(CarControl& car, float dt) {
  // Any step with speed, without ground contact or close to the target restarts the count, so
  // waiting beside the target is not taken for being stuck.
  if (std::fabs(car.localVelocity.z) < 1 && !close && car.groundedWheels >= 1) stoppedTime += dt;
  else stoppedTime = 0;
  // With the defaults the first attempt starts after 2 stopped seconds and lasts 1; if the car
  // still stands, the second attempt exceeds resetReverseCount 1 and asks for a reset. A negative
  // resetReverseCount turns resets off.
  if (stoppedTime > stopTimeReverse && reverseTime <= 0) {
    reverseTime = reverseAttemptTime;
    ++reverseAttempts;
  }
  if (resetReverseCount >= 0 && reverseAttempts > resetReverseCount) {
    reverseAttempts = 0;
    reverseTime = 0;
    resetPending_ = true;
  }
}

void NPC::steer(CarControl& car) {
  steerDot = Dot(transform().right(), dirToTarget);
  const GameObject* t = target.get();
  const bool far = !t || (t->transform().position() - transform().position()).sqrMagnitude() > kNearSquared;
  // Squaring softens the steering near the target, 0.5 becoming 0.25; it also drops the sign,
  // which is taken from steerDot below.
  float amount = far ? std::fabs(steerDot) : steerDot * steerDot;
  float sign = steerDot < 0 ? -1.0f : 1.0f;
  // Rolling backward, the wheels swing the nose the other way, so the sign flips to keep turning
  // it toward the target.
  if (car.localVelocity.z < 0) sign = -sign;
  car.tmpSteer = amount * sign;
  lookDot = Dot(transform().forward(), dirToTarget);
  // Between the two limits the handbrake keeps its state, which stops it flickering. On level
  // ground 0.4 is about 66 degrees off course and 0.9 about 26.
  if (lookDot < targetAngleMin) handbrake = true;
  else if (lookDot > targetAngleMax) handbrake = false;
}

void NPC::throttleAndBrake(CarControl& car, float dt) {
  // The clamp keeps a long step or a high acceleration from easing past the goal.
  const float rate = std::clamp(dt * car.acceleration, 0.0f, 1.0f);
  if (!handbrake && !close && lookDot >= 0 && car.groundedWheels >= 1 && reverseTime < 0.1f)
    kaasutus += (1 - kaasutus) * rate;
  else
    kaasutus += (0.5f - kaasutus) * rate * 0.5f;
  car.accel = kaasutus;
  const float forward = car.localVelocity.z;
  // A moderate brake for sharp bends at speed: lookDot 0.2 at forward speed 12 gives 0.3. The next
  // line replaces it when backing off or arriving.
  float b = lookDot > 0 && lookDot < 0.5f && forward > 10 ? 0.5f - lookDot : 0.0f;
  if (brakeTime != 0 || reverseTime > 0 || (close && forward > 0.1f)) b = brakeTime > 0 ? brakeTime * 0.2f : 1.0f;
  jarrutus = b;
  car.brake = b;
  if (handbrake) {
    if (car.velMag <= 4.5f) {
      handbrake = false;
      car.turnSpeed = initTurnSpeed;
    } else {
      car.turnSpeed = turnSpeed;
    }
  }
}

void NPC::faceTarget(bool lift) {
  const GameObject* t = target.get();
  if (!t) return;
  Transform& me = transform();
  // The height is dropped from the direction below, so the lift does not pitch the car.
  if (lift) me.setPosition(me.position() + Vec3::up() * kResetLift);
  const Vec3 to = flat(t->transform().position() - me.position());
  if (to.sqrMagnitude() > 0) me.setRotation(LookRotation(to, Vec3::up()));
  if (!lift) return;
  if (CarControl* car = carCtrl.get()) {
    if (Rigidbody* body = car->rb.get()) {
      // The old motion is cleared, or the car would carry its speed and spin into the new pose.
      body->setVelocity({});
      body->setAngularVelocity({});
    }
  }
}

void NPC::ChangeTarget(Transform* newTarget) {
  target = newTarget ? newTarget->gameObject().ref() : ObjectRef();
  targetRB = newTarget ? newTarget->gameObject().getComponent<Rigidbody>() : nullptr;
  // A target given in the driver's first half second also turns the car on the spot; later it has
  // to steer there.
  if (lifetime < 0.5f) faceTarget(false);
}

void NPC::CarCrash() { Engine::current().destroy(this); }

}  // namespace zuvo
