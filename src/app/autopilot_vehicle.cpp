/*
 * Copies what a live vehicle's controller, steering and collider say into plain structs, then
 * moves those structs forward in time. readAutopilotVehicle fills the handling and the starting
 * state once; advance then changes only the state it is handed, so a plan can branch by copying
 * states without touching the scene. Each step runs from key to axis to steering to grip to yaw to
 * travel to position, and the later stages use values the earlier ones have just updated. A
 * wheel-physics vehicle shares the steering part and then takes its own path in advanceWheeled.
 */
#include "app/autopilot_vehicle.h"

#include <algorithm>
#include <cmath>

#include "app/autopilot_buggy.h"
#include "input/gamepad_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/input/input_api.h"
#include "platform/input/key_axis.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "vehicles/car_control.h"
#include "vehicles/car_ctrl_cs.h"
#include "vehicles/car_control_rules.h"
#include "vehicles/car_tuning.h"
#include "vehicles/grip_model.h"
#include "vehicles/moon_car_ctrl.h"

namespace zuvo {

namespace {

constexpr float kYawPerTurn = 30 * 3.14159265f / 180;  // radians per second per unit of turnAngle

// The weight is clamped, so a long step lands on b instead of swinging past it.
float lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// `step` must not be negative, since it forms both ends of the clamp; a gap smaller than the step
// ends exactly on `to`.
float moveTowards(float from, float to, float step) { return from + std::clamp(to - from, -step, step); }

// The arrow keys' axis (key_axis.h): toward a held key, snapping through 0
// on a reversal, and back to 0 when released.
float nextAxis(float axis, int key, float dt) {
  if (key == 0) return moveTowards(axis, 0, KeyAxis::kGravity * dt);
  // A negative product means the key opposes the axis: 0.8 with key -1 restarts from 0, so the old
  // side does not delay the new one.
  if (axis * static_cast<float>(key) < 0) axis = 0;
  return moveTowards(axis, static_cast<float>(key), KeyAxis::kSensitivity * dt);
}

// The collider box of `holder` (the root or one of its children), in the root's frame.
void readFootprint(GameObject& holder, Transform& root, AutopilotHandling& h) {
  const Vec3 scale = holder.transform().lossyScale();
  // A mirrored holder has a negative scale, which would otherwise turn the half extents negative.
  const Vec3 s{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
  if (const BoxCollider* box = holder.getComponent<BoxCollider>()) {
    h.halfExtents = Vec3{box->size().x * s.x, box->size().y * s.y, box->size().z * s.z} * 0.5f;
    h.centre = root.inverseTransformPoint(holder.transform().transformPoint(box->center()));
  } else if (const Collider* any = holder.getComponent<Collider>()) {
    // Bounds already include the scale, so only the centre needs converting to the root's frame.
    // With no collider at all, the handling keeps its default box.
    const Bounds b = any->bounds();
    h.halfExtents = b.size() * 0.5f;
    h.centre = root.inverseTransformPoint(b.centre());
  }
}

}  // namespace

Vec3 headingOf(float yaw) { return {std::sin(yaw), 0, std::cos(yaw)}; }

AutopilotVehicle readAutopilotVehicle(Transform& root) {
  AutopilotVehicle v;
  GameObject& object = root.gameObject();
  AutopilotHandling& h = v.handling;
  const Vec3 forward = root.forward();
  AutopilotState& s = v.state;
  s.position = root.position();
  // With x first, yaw 0 faces +z and a forward of +x gives a quarter turn, the inverse of
  // headingOf.
  s.yaw = std::atan2(forward.x, forward.z);
  if (const CarCtrlCS* car = object.getComponent<CarCtrlCS>()) {
    h.topSpeed = car->initSpeed;
    h.straightGrip = car->initFriction;
    h.sideGrip = car->sideFriction;
    h.acceleration = car->acceleration;
    h.deceleration = car->deceleration;
    h.angleLimit = car->angleLimit;
    h.turnSpeed = car->turnSpeed;
    s.travel = car->curVel;
    s.speed = car->speed;
    s.grip = car->friction;
    if (const Collider* c = car->colli.get()) readFootprint(c->gameObject(), root, h);
    else readFootprint(object, root, h);
  } else if (const MoonCarCtrl* buggy = object.getComponent<MoonCarCtrl>()) {
    readBuggy(*buggy, root, v);
    if (const Collider* c = buggy->colli.get()) readFootprint(c->gameObject(), root, h);
    else readFootprint(object, root, h);
  } else if (const CarControl* wheeled = object.getComponent<CarControl>()) {
    h.wheelPhysics = true;
    h.topSpeed = wheeled->speed * static_cast<float>(wheeled->wheelCount);
    h.straightGrip = wheeled->initFriction;
    h.sideGrip = wheeled->sideFriction;
    h.acceleration = wheeled->acceleration;
    h.turnSpeed = wheeled->turnSpeed;
    const Rigidbody* body = wheeled->rb.get();
    // This `v` is a velocity and hides the vehicle `v` within the branch. Without a body, it
    // assumes the steady speed along the facing that advanceWheeled pulls toward.
    const Vec3 v = body ? body->velocity() : forward * (h.topSpeed * wheeled->friction);
    s.travel = {v.x, 0, v.z};
    s.pull = wheeled->targetDir;
    s.speed = 1;
    s.grip = wheeled->friction;
    s.wheelSteer = wheeled->tmpSteer;
    readFootprint(object, root, h);
  } else {
    const CarTuning tuning;
    h.topSpeed = tuning.speed;
    h.straightGrip = tuning.friction;
    h.sideGrip = tuning.sideFriction;
    h.acceleration = tuning.acceleration;
    h.deceleration = tuning.deceleration;
    h.angleLimit = tuning.angleLimit;
    h.turnSpeed = tuning.turnSpeed;
    // Travel has the length of the grip, so friction 2 at speed 11.3 would move 22.6 units per
    // second.
    s.travel = forward * tuning.friction;
    s.speed = tuning.speed;
    s.grip = tuning.friction;
    readFootprint(object, root, h);
  }
  // Stands for wheel-physics vehicles and when there is no gamepad manager; otherwise the pad's
  // own rate replaces it below.
  h.steerSpeed = h.turnSpeed;
  if (h.wheelPhysics) {
    if (const GamepadManager* pad = GamepadManager::Instance.get()) {
      h.directSteer = pad->version2;
      h.deadZone = pad->treshold;
      s.steer = pad->steer;
    }
  } else if (const GamepadManager* pad = GamepadManager::Instance.get()) {
    h.steerSpeed = pad->steerSpeed;
    h.directSteer = pad->version2;
    h.deadZone = pad->treshold;
    s.steer = pad->steer;
  }
  s.axis = input::getAxis("Horizontal");
  v.body = object.getComponent<Rigidbody>();
  return v;
}

namespace {
// The wheel-physics controller's pull and yaw (car_control_rules.h), with full throttle.
void advanceWheeled(AutopilotState& s, const AutopilotHandling& h, float dt) {
  s.wheelSteer = lerp(s.wheelSteer, s.steer, h.turnSpeed * dt);
  s.grip = lerp(s.grip, std::fabs(s.wheelSteer) > 0.5f ? h.sideGrip : h.straightGrip, dt);
  // Measured before travel changes, because both the pull and the yaw rate below use the speed at
  // the start of the step.
  const float velMag = s.travel.magnitude();
  const Vec3 drive = headingOf(s.yaw) * (s.grip * h.topSpeed);
  // Up to speed 10 the pull follows the facing at once; above that it eases round, so a fast
  // vehicle keeps sliding along its old course for a while.
  s.pull = velMag > 10 ? s.pull + (drive - s.pull) * std::clamp(h.turnSpeed * dt, 0.0f, 1.0f) : drive;
  // The blend grows with the square of the grip: in 1/60 s, grip 2 closes about 6.7% of the gap
  // and grip 0.95 about 1.5%.
  s.travel += (s.pull - s.travel) * std::clamp(s.grip * s.grip * dt, 0.0f, 1.0f);
  s.yaw += car_control::yawRate(s.wheelSteer, h.turnSpeed, velMag) * dt;
  s.position += s.travel * dt;
}
}  // namespace

void advance(AutopilotState& s, const AutopilotHandling& h, int key, float dt) {
  s.axis = nextAxis(s.axis, key, dt);
  // Left wins, as in the steering input.
  const float target = key < 0 || s.axis < -h.deadZone ? -1.0f : key > 0 || s.axis > h.deadZone ? 1.0f : 0.0f;
  s.steer = h.directSteer ? target : lerp(s.steer, target, h.steerSpeed * dt);
  if (h.wheelPhysics) {
    advanceWheeled(s, h, dt);
    return;
  }
  const grip::GripRates rates{h.straightGrip, h.sideGrip, h.acceleration, h.deceleration, h.angleLimit};
  // Grip is worked out against the heading before this step's turn, while the travel below uses
  // the heading after it; swapping the lines would change the predicted slide.
  s.grip = grip::nextFriction(s.grip, rates, target != 0, false, s.travel, headingOf(s.yaw), dt);
  // Full steering at turnSpeed 4.65 turns 139.5 degrees per second, about 2.3 degrees in a 1/60 s
  // step.
  s.yaw += s.steer * h.turnSpeed * kYawPerTurn * dt;
  s.travel = grip::nextTravel(s.travel, headingOf(s.yaw), s.grip, dt);
  s.speed = grip::regainSpeed(s.speed, h.topSpeed, h.acceleration, dt);
  s.position += s.travel * (s.speed * dt);
}

}  // namespace zuvo
