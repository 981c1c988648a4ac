/*
 * Ties a wheel component to a wheel in the physics world. The component's fields hold the
 * settings, so the world's wheel can be dropped and rebuilt from them on another body. Enabling
 * runs syncPlacement, which looks for a body above and lets create() make the wheel and record it
 * in link_; later syncs compare against that link to notice a new body, a new parent chain or a
 * moved centre. Setters check a value, store it, then forward it if the wheel is alive. Readings
 * go through world() and fall back to neutral answers when it is not.
 */
#include "platform/physics/wheel_collider.h"

#include <string>
#include <utility>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/component_checks.h"
#include "platform/physics/physics_module.h"
#include "platform/physics/rigidbody.h"

namespace zuvo {

namespace checks = physics_checks;

namespace {
// The cast is unchecked and relies on the reference having been made from a Rigidbody, as create()
// does.
Rigidbody* resolveBody(const Ref<Rigidbody>& ref) {
  return ref.id().empty() ? nullptr : static_cast<Rigidbody*>(detail::resolveComponent(ref.id()));
}

// Accepts or refuses the curve as a whole. NaN fails each >= test, so it falls through to the
// named checks below.
bool usableCurve(const Component& c, const char* what, const WheelFrictionCurve& f) {
  // The common case names nothing: drivers set a curve every frame.
  if (f.extremumSlip >= 0 && f.extremumValue >= 0 && f.asymptoteSlip >= 0 && f.asymptoteValue >= 0 && f.stiffness >= 0)
    return true;
  // Builds the field names only for a curve that failed above; && stops at the first bad field, so
  // that is the one reported.
  return checks::atLeast(c, std::string(what) + " extremumSlip", f.extremumSlip, 0) &&
         checks::atLeast(c, std::string(what) + " extremumValue", f.extremumValue, 0) &&
         checks::atLeast(c, std::string(what) + " asymptoteSlip", f.asymptoteSlip, 0) &&
         checks::atLeast(c, std::string(what) + " asymptoteValue", f.asymptoteValue, 0) &&
         checks::atLeast(c, std::string(what) + " stiffness", f.stiffness, 0);
}
}  // namespace

// The fields are bound to the members and not to the setters, so the validate callback repeats the
// setters' ranges. A new setting needs an entry here, a range check and a line in settings().
void WheelCollider::describe(TypeBuilder<WheelCollider>& b) {
  b.name("WheelCollider")
      .field("center", &WheelCollider::center_)
      .field("radius", &WheelCollider::radius_)
      .field("suspensionDistance", &WheelCollider::suspensionDistance_)
      .field("mass", &WheelCollider::mass_)
      .field("spring", &WheelCollider::spring_)
      .field("damper", &WheelCollider::damper_)
      .field("targetPosition", &WheelCollider::targetPosition_)
      .field("forwardExtremumSlip", &WheelCollider::forwardExtremumSlip_)
      .field("forwardExtremumValue", &WheelCollider::forwardExtremumValue_)
      .field("forwardAsymptoteSlip", &WheelCollider::forwardAsymptoteSlip_)
      .field("forwardAsymptoteValue", &WheelCollider::forwardAsymptoteValue_)
      .field("forwardStiffness", &WheelCollider::forwardStiffness_)
      .field("sidewaysExtremumSlip", &WheelCollider::sidewaysExtremumSlip_)
      .field("sidewaysExtremumValue", &WheelCollider::sidewaysExtremumValue_)
      .field("sidewaysAsymptoteSlip", &WheelCollider::sidewaysAsymptoteSlip_)
      .field("sidewaysAsymptoteValue", &WheelCollider::sidewaysAsymptoteValue_)
      .field("sidewaysStiffness", &WheelCollider::sidewaysStiffness_)
      .field("motorTorque", &WheelCollider::motorTorque_)
      .field("brakeTorque", &WheelCollider::brakeTorque_)
      .field("steerAngle", &WheelCollider::steerAngle_)
      .validate([](const WheelCollider& w, std::vector<std::string>& errors) {
        // Problems are collected, not returned at the first one, so a scene author sees them
        // together.
        checks::requireFinite(errors, "center", w.center_);
        checks::requirePositive(errors, "radius", w.radius_);
        checks::requireAtLeast(errors, "suspensionDistance", w.suspensionDistance_, 0);
        checks::requirePositive(errors, "mass", w.mass_);
        checks::requireAtLeast(errors, "spring", w.spring_, 0);
        checks::requireAtLeast(errors, "damper", w.damper_, 0);
        // Written as a negated range so that NaN, which fails both comparisons, is reported too.
        if (!(w.targetPosition_ >= 0 && w.targetPosition_ <= 1)) errors.push_back("targetPosition must be in 0..1");
        // All ten curve numbers share one rule, at least 0, so they go through a table.
        const std::pair<const char*, float> curves[] = {
            {"forwardExtremumSlip", w.forwardExtremumSlip_},     {"forwardExtremumValue", w.forwardExtremumValue_},
            {"forwardAsymptoteSlip", w.forwardAsymptoteSlip_},   {"forwardAsymptoteValue", w.forwardAsymptoteValue_},
            {"forwardStiffness", w.forwardStiffness_},           {"sidewaysExtremumSlip", w.sidewaysExtremumSlip_},
            {"sidewaysExtremumValue", w.sidewaysExtremumValue_}, {"sidewaysAsymptoteSlip", w.sidewaysAsymptoteSlip_},
            {"sidewaysAsymptoteValue", w.sidewaysAsymptoteValue_}, {"sidewaysStiffness", w.sidewaysStiffness_}};
        for (const auto& [name, value] : curves) checks::requireAtLeast(errors, name, value, 0);
        checks::requireFinite(errors, "motorTorque", w.motorTorque_);
        checks::requireAtLeast(errors, "brakeTorque", w.brakeTorque_, 0);
        checks::requireFinite(errors, "steerAngle", w.steerAngle_);
      });
}

// --- Lifetime ------------------------------------------------------------------------

void WheelCollider::OnEnable() { syncPlacement(true); }
void WheelCollider::OnDisable() { release(); }
void WheelCollider::onDoom() { release(); }

// Gives the world only while this component's wheel exists in it. The other methods use it as
// their test for a live wheel.
physics::PhysicsWorld* WheelCollider::world() const {
  if (link_.id.isNull()) return nullptr;
  // The module is looked up by serial each time, so the link holds no module pointer that could
  // dangle.
  PhysicsModule* m = PhysicsModule::withSerial(link_.module);
  return m && m->world().isAlive(link_.id) ? &m->world() : nullptr;
}

bool WheelCollider::inWorld() const { return world() != nullptr; }
// A wheel that died with its body reports a null id, not the stale one still in the link.
physics::WheelId WheelCollider::wheelId() const { return world() ? link_.id : physics::WheelId{}; }

// Takes the wheel object's pose relative to the body and offsets it by center_. With no rotation
// and unit scale, an object at (1, 0, 2) under the body with center (0, 0.1, 0) gives (1, 0.1, 2).
Vec3 WheelCollider::bodyLocalCentre(const Rigidbody& body) const {
  return offsetPose(poseUnder(body.transform(), transform()), center_).position;
}

// Builds a complete set from the fields. The centre is passed in because center_ is in the wheel
// object's space while the world wants it in the body's.
physics::WheelSettings WheelCollider::settings(Vec3 centre) const {
  physics::WheelSettings s;
  s.centre = centre;
  s.radius = radius_;
  s.suspensionDistance = suspensionDistance_;
  s.spring = spring_;
  s.damper = damper_;
  s.targetPosition = targetPosition_;
  s.mass = mass_;
  s.forwardFriction = forwardFriction();
  s.sidewaysFriction = sidewaysFriction();
  s.motorTorque = motorTorque_;
  s.brakeTorque = brakeTorque_;
  s.steerAngle = steerAngle_;
  return s;
}

// Expects the old wheel to be released already, since link_.reset() forgets its id. Without a
// module or a body above, it returns before registering anything.
void WheelCollider::create() {
  PhysicsModule* m = gameObject().engine().module<PhysicsModule>();
  if (!m) return;
  Rigidbody* body = findBodyAbove(transform());
  if (!body) return;
  link_.reset();
  link_.centre = bodyLocalCentre(*body);
  link_.id = m->world().createWheel(body->bodyId(), settings(link_.centre));
  link_.module = m->serial();
  link_.body = body;
  // Kept beside the component reference because a Rigidbody can leave the world and return under
  // another body id; syncPlacement compares both.
  link_.bodyId = body->bodyId();
  // Remembered so that a later sync can tell re-parenting from a plain move without searching for
  // the body.
  link_.chain = parentChainKey(transform());
  m->add(*this);
}

// Works on the module that made the wheel, found by its serial, which need not be the engine's
// current one.
void WheelCollider::release() {
  if (PhysicsModule* m = PhysicsModule::withSerial(link_.module)) {
    // The wheel may already have gone with its body; the component still has to leave the module's
    // list and clear its link.
    if (m->world().isAlive(link_.id)) m->world().destroyWheel(link_.id);
    m->remove(*this);
  }
  link_.reset();
}

void WheelCollider::syncPlacement(bool rebind) {
  // Without the doomed-tree test, a sync during destruction could make a new wheel on an object
  // that is going away.
  if (!isActiveAndEnabled() || inDoomedTree(transform())) return;
  physics::PhysicsWorld* w = world();
  // A dead wheel counts as having no body, which forces the search below even if the Rigidbody
  // component is still there.
  Rigidbody* body = w ? resolveBody(link_.body) : nullptr;
  const uint64_t chain = parentChainKey(transform());
  if (!body || rebind || chain != link_.chain) {
    Rigidbody* found = findBodyAbove(transform());
    // Moving the wheel under another child of the same vehicle changes the chain but finds the
    // same body and id, so the wheel is kept and just the chain is updated. Any other result
    // rebuilds it.
    if (!found || !body || found != body || !(found->bodyId() == link_.bodyId)) {
      // A new body, none, or the old one went with our wheel: start again there.
      release();
      // Must follow release(): create() resets the link, and the old wheel would otherwise stay in
      // the world with nobody holding its id.
      create();
      return;
    }
    link_.chain = chain;
  }
  const Vec3 centre = bodyLocalCentre(*body);
  // Pushing settings wakes the body, so an unchanged centre is skipped and a resting vehicle can
  // stay asleep.
  if (!(centre == link_.centre)) {
    link_.centre = centre;
    pushSettings();
  }
}

// Sends the whole set with the last measured centre. Without a live wheel it does nothing; the
// fields wait for create() to read them.
void WheelCollider::pushSettings() {
  if (physics::PhysicsWorld* w = world()) w->setWheelSettings(link_.id, settings(link_.centre));
}

// --- Settings ----------------------------------------------------------------------------

void WheelCollider::setCenter(Vec3 local) {
  if (!checks::finite(*this, "center", local)) return;
  center_ = local;
  // The new centre has to be converted to the body's space, so the body is needed here; without
  // one the stored value is used when a wheel is created.
  Rigidbody* body = world() ? resolveBody(link_.body) : nullptr;
  if (!body) return;
  link_.centre = bodyLocalCentre(*body);
  pushSettings();
}

// Like the other setters, checks before it stores, so a refused value leaves both the field and
// the world's wheel as they were.
void WheelCollider::setRadius(float radius) {
  if (!checks::positive(*this, "radius", radius)) return;
  radius_ = radius;
  pushSettings();
}

void WheelCollider::setSuspensionDistance(float distance) {
  if (!checks::atLeast(*this, "suspensionDistance", distance, 0)) return;
  suspensionDistance_ = distance;
  pushSettings();
}

void WheelCollider::setMass(float kg) {
  if (!checks::positive(*this, "mass", kg)) return;
  mass_ = kg;
  pushSettings();
}

// The three values are taken together or not at all: a good spring of 50000 with a targetPosition
// of 1.2 changes nothing.
void WheelCollider::setSuspensionSpring(JointSpring spring) {
  if (!checks::atLeast(*this, "spring", spring.spring, 0) || !checks::atLeast(*this, "damper", spring.damper, 0) ||
      !checks::atLeast(*this, "targetPosition", spring.targetPosition, 0))
    return;
  // The world would clamp such a value to 1; the component refuses it, so its fields and the
  // world's wheel agree.
  if (spring.targetPosition > 1) {
    checks::warn(*this, "targetPosition must be in 0..1; kept the previous value");
    return;
  }
  spring_ = spring.spring;
  damper_ = spring.damper;
  targetPosition_ = spring.targetPosition;
  pushSettings();
}

// The braces fill the curve by position, so this order must match the field order of
// FrictionCurve.
WheelFrictionCurve WheelCollider::forwardFriction() const {
  return {forwardExtremumSlip_, forwardExtremumValue_, forwardAsymptoteSlip_, forwardAsymptoteValue_, forwardStiffness_};
}

WheelFrictionCurve WheelCollider::sidewaysFriction() const {
  return {sidewaysExtremumSlip_, sidewaysExtremumValue_, sidewaysAsymptoteSlip_, sidewaysAsymptoteValue_,
          sidewaysStiffness_};
}

// A refused curve leaves all five numbers alone. An accepted one goes out with the full settings
// and wakes a dynamic body even if it equals the old curve.
void WheelCollider::setForwardFriction(WheelFrictionCurve f) {
  if (!usableCurve(*this, "forwardFriction", f)) return;
  forwardExtremumSlip_ = f.extremumSlip;
  forwardExtremumValue_ = f.extremumValue;
  forwardAsymptoteSlip_ = f.asymptoteSlip;
  forwardAsymptoteValue_ = f.asymptoteValue;
  forwardStiffness_ = f.stiffness;
  pushSettings();
}

void WheelCollider::setSidewaysFriction(WheelFrictionCurve f) {
  if (!usableCurve(*this, "sidewaysFriction", f)) return;
  sidewaysExtremumSlip_ = f.extremumSlip;
  sidewaysExtremumValue_ = f.extremumValue;
  sidewaysAsymptoteSlip_ = f.asymptoteSlip;
  sidewaysAsymptoteValue_ = f.asymptoteValue;
  sidewaysStiffness_ = f.stiffness;
  pushSettings();
}

// Uses the world's single-value call instead of pushSettings(), so a driver script writing the
// same torque each frame does not keep a parked car awake. Brake and steering do the same.
void WheelCollider::setMotorTorque(float torque) {
  if (!checks::finite(*this, "motorTorque", torque)) return;
  motorTorque_ = torque;
  if (physics::PhysicsWorld* w = world()) w->setMotorTorque(link_.id, torque);
}

void WheelCollider::setBrakeTorque(float torque) {
  if (!checks::atLeast(*this, "brakeTorque", torque, 0)) return;
  brakeTorque_ = torque;
  if (physics::PhysicsWorld* w = world()) w->setBrakeTorque(link_.id, torque);
}

// Degrees are passed on unconverted.
void WheelCollider::setSteerAngle(float degrees) {
  if (!checks::finite(*this, "steerAngle", degrees)) return;
  steerAngle_ = degrees;
  if (physics::PhysicsWorld* w = world()) w->setSteerAngle(link_.id, degrees);
}

// --- Readings ------------------------------------------------------------------------------

bool WheelCollider::isGrounded() const {
  physics::PhysicsWorld* w = world();
  return w && w->wheelState(link_.id).grounded;
}

// Both early returns come before the first write to `hit`, which keeps the caller's struct
// untouched when there is no contact.
bool WheelCollider::getGroundHit(WheelHit& hit) const {
  physics::PhysicsWorld* w = world();
  if (!w) return false;
  const physics::WheelState s = w->wheelState(link_.id);
  if (!s.grounded) return false;
  hit.point = s.hit.point;
  hit.normal = s.hit.normal;
  hit.forwardDir = s.hit.forwardDir;
  hit.sidewaysDir = s.hit.sidewaysDir;
  hit.force = s.hit.force;
  hit.forwardSlip = s.hit.forwardSlip;
  hit.sidewaysSlip = s.hit.sidewaysSlip;
  // The user data of the touched collider is unpacked to a component id. The checked cast gives
  // null when it names no component or one that is not a Collider.
  hit.collider = dynamic_cast<Collider*>(detail::resolveComponent(unpackSlot(w->colliderUserData(s.hit.collider))));
  return true;
}

float WheelCollider::rpm() const {
  physics::PhysicsWorld* w = world();
  return w ? w->wheelState(link_.id).rpm : 0.0f;
}

// With a live wheel the pose comes from the world, suspension, steering and spin included.
void WheelCollider::getWorldPose(Vec3& position, Quat& rotation) const {
  if (physics::PhysicsWorld* w = world()) {
    const physics::WheelState s = w->wheelState(link_.id);
    position = s.position;
    rotation = s.rotation;
    return;
  }
  // Without one, center_ is placed by the object's transform alone, so none of those show.
  position = transform().transformPoint(center_);
  rotation = transform().rotation();
}

// Null while the wheel is out of the world, even if a Rigidbody sits above the object.
Rigidbody* WheelCollider::attachedRigidbody() const { return world() ? resolveBody(link_.body) : nullptr; }

}  // namespace zuvo
