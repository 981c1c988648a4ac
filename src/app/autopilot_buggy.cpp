/*
 * Translates a wheeled physics body into the speed, grip and turning figures that the driver's
 * path prediction runs on. Motor push and drag give the top speed, which in turn sets the
 * acceleration and the speed at which turning is judged. Position, yaw and footprint are not
 * written here.
 */
#include "app/autopilot_buggy.h"

#include <algorithm>
#include <cmath>

#include "platform/core/transform.h"
#include "platform/physics/gravity.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "vehicles/moon_car_ctrl.h"
#include "vehicles/moon_car_ctrl_handling.h"

namespace zuvo {

namespace {
constexpr float kGripModel = 2;  // the grip model's grip: the travel vector's length
// One unit of turnSpeed stands for 30 degrees per second, about 0.52 radians.
constexpr float kYawPerTurnUnit = 30 * 3.14159265f / 180;
constexpr float kDegToRad = 3.14159265f / 180;

// Measured along the root's own z axis, so the way the buggy faces does not change the result.
float wheelbaseOf(const MoonCarCtrl& b, const Transform& root) {
  const WheelCollider* front = b.FrontLeftWheel.get();
  const WheelCollider* back = b.BackLeftWheel.get();
  if (!front || !back) return 2.3f;
  const float z = root.inverseTransformPoint(front->transform().position()).z -
                  root.inverseTransformPoint(back->transform().position()).z;
  return std::max(0.5f, std::fabs(z));
}

float wheelRadiusOf(const MoonCarCtrl& b) {
  const WheelCollider* w = b.FrontLeftWheel.get();
  return w ? std::max(0.05f, w->radius()) : 0.4f;
}
}  // namespace

// Slow turns are limited by steering geometry, fast ones by grip. With 20 degrees of lock, a 2.3 m
// wheelbase and 8 m/s^2 of grip, 3 m/s gives about 0.47 (geometry), while 10 m/s gives 0.8 (grip)
// instead of 1.58. The 0.5 floor keeps the division by speed finite at rest.
float buggyYawRate(float speed, float lockDegrees, float wheelbase, float lateralGrip) {
  const float v = std::max(speed, 0.5f);
  const float geometric = v * std::tan(lockDegrees * kDegToRad) / std::max(wheelbase, 0.1f);
  return std::min(geometric, lateralGrip / v);
}

void readBuggy(const MoonCarCtrl& buggy, Transform& root, AutopilotVehicle& v) {
  AutopilotHandling& h = v.handling;
  AutopilotState& s = v.state;
  const Rigidbody* body = buggy.rb.get();
  const Vec3 velocity = body ? body->velocity() : Vec3{};
  const Vec3 flat{velocity.x, 0, velocity.z};
  const float speed = flat.magnitude();
  const float mass = body ? std::max(1.0f, body->mass()) : 400.0f;
  const float drag = body ? body->drag() : 0.0f;
  // Top speed where the two front motors' push meets the drag.
  const float push = 2 * buggy.speed / wheelRadiusOf(buggy) / mass;
  const float top = drag > 0 ? push / drag : 20.0f;
  // The rear tyres hold the turn: their sideways stiffness times the weight.
  const float gravity = std::fabs(Physics::gravity().y);
  const float lateralGrip = std::max(0.5f, std::min(buggy.rearSidewaysFriction, buggy.rearMinSlip)) * gravity;
  const float lock = moon_handling::steerAngleFor(1, speed);
  // Speeds are halved because real speed is the travel vector's length, 2, times the stored speed:
  // 10 m/s is kept as 5.
  h.topSpeed = top / kGripModel;
  h.straightGrip = h.sideGrip = kGripModel;
  h.acceleration = std::clamp(push / std::max(top, 1.0f), 0.2f, 4.0f);
  h.deceleration = 0.1f;
  h.angleLimit = 185;
  // Judged at no less than half the top speed, as a buggy at rest would otherwise seem barely able
  // to turn.
  h.turnSpeed = buggyYawRate(std::max(speed, top * 0.5f), lock, wheelbaseOf(buggy, root), lateralGrip) / kYawPerTurnUnit;
  const Vec3 heading = root.forward();
  // Near standstill the velocity gives no dependable direction, so the heading stands in for it.
  s.travel = speed > 0.5f ? flat / speed * kGripModel : Vec3{heading.x, 0, heading.z} * kGripModel;
  s.speed = speed / kGripModel;
  s.grip = kGripModel;
}

}  // namespace zuvo
