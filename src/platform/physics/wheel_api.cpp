// PhysicsWorld: wheels. A body's wheels share one vehicle action, made with the
// first wheel and dropped with the last (or with the body).
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/physics/detail/validate.h"
#include "platform/physics/detail/vehicle_action.h"
#include "platform/physics/detail/world_impl.h"
#include "platform/physics/physics_world.h"

namespace zuvo::physics {

using namespace detail;

namespace {

// Rejects NaN and both infinities but sets no range, so it suits values that may be negative, such
// as motor torque and steering.
float finiteOr(float v, float fallback, const char* what) {
  if (std::isfinite(v)) return v;
  warn(std::string(what) + ": value is not finite, kept the previous one");
  return fallback;
}

// Checks each number against its own fallback, so one bad field does not discard the other four:
// extremumSlip NaN with stiffness 2 keeps the old slip and takes the new stiffness.
FrictionCurve checkedCurve(const FrictionCurve& c, const FrictionCurve& fallback) {
  FrictionCurve out;
  out.extremumSlip = checkedAtLeast(c.extremumSlip, 0.0f, fallback.extremumSlip, "wheel friction extremumSlip");
  out.extremumValue = checkedAtLeast(c.extremumValue, 0.0f, fallback.extremumValue, "wheel friction extremumValue");
  out.asymptoteSlip = checkedAtLeast(c.asymptoteSlip, 0.0f, fallback.asymptoteSlip, "wheel friction asymptoteSlip");
  out.asymptoteValue = checkedAtLeast(c.asymptoteValue, 0.0f, fallback.asymptoteValue, "wheel friction asymptoteValue");
  out.stiffness = checkedAtLeast(c.stiffness, 0.0f, fallback.stiffness, "wheel friction stiffness");
  return out;
}

// The fallback must itself be valid, since its fields are what bad input turns into. createWheel
// passes the defaults, setWheelSettings the wheel's current settings.
WheelSettings checkedSettings(const WheelSettings& s, const WheelSettings& fallback) {
  WheelSettings out;
  out.centre = checkedPosition(s.centre, fallback.centre, "wheel centre");
  out.radius = checkedPositive(s.radius, fallback.radius, "wheel radius");
  out.suspensionDistance = checkedAtLeast(s.suspensionDistance, 0.0f, fallback.suspensionDistance, "wheel suspensionDistance");
  out.spring = checkedAtLeast(s.spring, 0.0f, fallback.spring, "wheel spring");
  out.damper = checkedAtLeast(s.damper, 0.0f, fallback.damper, "wheel damper");
  // The finite test has to come first, because std::clamp passes NaN through. Finite values out of
  // range are clamped, not refused: 1.4 becomes 1 and -0.2 becomes 0.
  out.targetPosition = std::clamp(finiteOr(s.targetPosition, fallback.targetPosition, "wheel targetPosition"), 0.0f, 1.0f);
  out.mass = checkedPositive(s.mass, fallback.mass, "wheel mass");
  out.forwardFriction = checkedCurve(s.forwardFriction, fallback.forwardFriction);
  out.sidewaysFriction = checkedCurve(s.sidewaysFriction, fallback.sidewaysFriction);
  out.motorTorque = finiteOr(s.motorTorque, fallback.motorTorque, "wheel motorTorque");
  out.brakeTorque = checkedAtLeast(s.brakeTorque, 0.0f, fallback.brakeTorque, "wheel brakeTorque");
  out.steerAngle = finiteOr(s.steerAngle, fallback.steerAngle, "wheel steerAngle");
  return out;
}

// Stores a control value and wakes a sleeping vehicle when it changed: a
// released brake must let a parked car roll. Writing the same value every
// frame (drivers do) leaves a parked car asleep.
void writeAndWake(BodyRec& b, float& slot, float value) {
  // A non-finite torque or angle arrives here already replaced by the slot's own value, so it
  // neither writes nor wakes.
  if (slot == value) return;
  slot = value;
  if (!b.kinematic) b.rigid->activate(true);
}

// Follows id to record, record to body, body to vehicle, and gives null when a link is missing.
// Test the returned pointer before using bodyOut, and don't keep it across createWheel or
// destroyWheel, which change the wheel list.
WheelRuntime* findWheel(WorldImpl& w, WheelId id, BodyRec** bodyOut = nullptr) {
  const WheelRec* rec = w.wheels.get(id);
  if (!rec) return nullptr;
  BodyRec* b = w.bodies.get(rec->body);
  if (!b || !b->vehicle) return nullptr;
  if (bodyOut) *bodyOut = b;
  return b->vehicle->find(id);
}

}  // namespace

WheelId PhysicsWorld::createWheel(BodyId bodyId, const WheelSettings& settings) {
  WorldImpl& w = *impl_;
  BodyRec* b = w.bodies.get(bodyId);
  if (!b) {
    // A null id is an ordinary "no body" and stays quiet; an id that no longer resolves is worth a
    // warning.
    if (!bodyId.isNull()) warn("createWheel: the body is gone");
    return {};
  }
  if (!b->vehicle) b->vehicle = std::make_unique<VehicleAction>(*b, w.filter);
  VehicleAction& v = *b->vehicle;
  WheelRuntime wheel;
  wheel.settings = checkedSettings(settings, WheelSettings{});
  // Starts with the suspension fully extended: a suspensionDistance of 0.3 gives an extension of
  // 0.3.
  wheel.extension = wheel.settings.suspensionDistance;
  // The id must be set before push_back copies the wheel into the list, because later lookups in
  // the vehicle go by that id.
  wheel.id = w.wheels.insert(std::make_unique<WheelRec>(WheelRec{bodyId}));
  v.wheels.push_back(wheel);
  if (!b->kinematic) b->rigid->activate(true);
  return wheel.id;
}

void PhysicsWorld::destroyWheel(WheelId id) {
  WorldImpl& w = *impl_;
  BodyRec* b = nullptr;
  if (!findWheel(w, id, &b)) return;
  auto& list = b->vehicle->wheels;
  list.erase(std::remove_if(list.begin(), list.end(), [&](const WheelRuntime& r) { return r.id == id; }), list.end());
  w.wheels.take(id);
  // `list` lives inside the vehicle and must not be touched after this; the body itself remains
  // and is woken below.
  if (list.empty()) w.destroyVehicle(*b);
  if (!b->kinematic) b->rigid->activate(true);
}

bool PhysicsWorld::isAlive(WheelId id) const { return findWheel(*impl_, id) != nullptr; }

// Answers from the wheel's record alone, without resolving the body or its vehicle as isAlive
// does.
BodyId PhysicsWorld::wheelBody(WheelId id) const {
  const WheelRec* rec = impl_->wheels.get(id);
  return rec ? rec->body : BodyId{};
}

void PhysicsWorld::setWheelSettings(WheelId id, const WheelSettings& settings) {
  BodyRec* b = nullptr;
  WheelRuntime* wheel = findWheel(*impl_, id, &b);
  if (!wheel) return;
  // Replaces the settings but leaves the wheel's extension as it is. Unlike the single-value
  // setters, this wakes a dynamic body even when nothing changed.
  wheel->settings = checkedSettings(settings, wheel->settings);
  if (!b->kinematic) b->rigid->activate(true);
}

// An unknown wheel yields default settings, which look like real ones; use isAlive to tell them
// apart.
WheelSettings PhysicsWorld::wheelSettings(WheelId id) const {
  const WheelRuntime* wheel = findWheel(*impl_, id);
  return wheel ? wheel->settings : WheelSettings{};
}

void PhysicsWorld::setMotorTorque(WheelId id, float torque) {
  BodyRec* b = nullptr;
  WheelRuntime* wheel = findWheel(*impl_, id, &b);
  if (!wheel) return;
  writeAndWake(*b, wheel->settings.motorTorque, finiteOr(torque, wheel->settings.motorTorque, "setMotorTorque"));
}

void PhysicsWorld::setBrakeTorque(WheelId id, float torque) {
  BodyRec* b = nullptr;
  WheelRuntime* wheel = findWheel(*impl_, id, &b);
  if (!wheel) return;
  // Going from 500 to 0 wakes the body, while writing 0 again leaves it as it was.
  writeAndWake(*b, wheel->settings.brakeTorque,
               checkedAtLeast(torque, 0.0f, wheel->settings.brakeTorque, "setBrakeTorque"));
}

void PhysicsWorld::setSteerAngle(WheelId id, float degrees) {
  BodyRec* b = nullptr;
  WheelRuntime* wheel = findWheel(*impl_, id, &b);
  if (!wheel) return;
  writeAndWake(*b, wheel->settings.steerAngle, finiteOr(degrees, wheel->settings.steerAngle, "setSteerAngle"));
}

// The state comes from the vehicle that owns the wheel, hence the need for the body here; an
// unknown wheel gives a default state.
WheelState PhysicsWorld::wheelState(WheelId id) const {
  BodyRec* b = nullptr;
  const WheelRuntime* wheel = findWheel(*impl_, id, &b);
  return wheel ? b->vehicle->stateOf(*wheel) : WheelState{};
}

}  // namespace zuvo::physics
