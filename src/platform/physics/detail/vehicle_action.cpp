/*
 * Simulates wheels as rays cast down from a chassis, turning compression into suspension load and
 * applying that load, the drive, sideways grip and brakes as impulses. updateAction() works in
 * phases over contacts_: cast every wheel, measure slips and grip limits, push, solve friction in
 * passes, then update the wheel spin. Each phase reads what the earlier ones left in Contact, so
 * their order matters. What must last until the next step is kept in WheelRuntime, from which
 * stateOf() and restsOn() answer between steps.
 */
#include "platform/physics/detail/vehicle_action.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/physics/detail/bullet_convert.h"
#include "platform/physics/detail/collision_filter.h"
#include "platform/physics/detail/records.h"

namespace zuvo::physics::detail {
namespace {

constexpr int kSolverPasses = 4;
constexpr btScalar kTwoPi = btScalar(6.283185307179586);
constexpr btScalar kDegToRad = btScalar(0.017453292519943295);
// Bounds slipSpeed, so lasting excess torque cannot spin a wheel up without end.
constexpr btScalar kMaxSlipSpeed = 100;

// Closest hit along a wheel ray, skipping triggers, the own body and layers
// the matrix keeps apart from the vehicle.
class WheelRayCallback : public btCollisionWorld::RayResultCallback {
 public:
  WheelRayCallback(const BodyRec& self, const CollisionFilter& filter) : self_(self), filter_(filter) {
    // Bullet's default cast against convex shapes (subsimplex) misses the
    // surface of a box by up to its margin, changing from step to step, which
    // makes springs on box ground pump; the GJK cast is exact.
    m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces | btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!o->hasContactResponse()) return false;
    const BodyRec* moving = movingBodyOf(o);
    if (moving == &self_) return false;
    // An object with neither a body nor a collider record has nothing that castWheel() could name
    // in the hit.
    if (!moving && !ownColliderOf(o)) return false;
    return filter_.layersCollide(self_.layer, CollisionFilter::pairLayer(o));
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // Storing and returning the fraction shortens the ray for the rest of the cast, so the last
    // hit stored is the closest one.
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    normal = normalInWorldSpace ? r.m_hitNormalLocal
                                : m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // For a compound, Bullet puts the child index in m_triangleIndex, which is what colliderAt()
    // needs to find the collider. For a mesh it is a triangle, which colliderAt() ignores.
    part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    return r.m_hitFraction;
  }

  btVector3 normal{0, 1, 0};
  int part = -1;

 private:
  const BodyRec& self_;
  const CollisionFilter& filter_;
};

// Columns 0, 1 and 2 are the wheel's side, up and forward axes. A steerAngle of 90 turns forward
// from the chassis's +Z to its +X.
btMatrix3x3 wheelBasis(const btRigidBody& chassis, const WheelSettings& s) {
  const btQuaternion steer(btVector3(0, 1, 0), btScalar(s.steerAngle) * kDegToRad);
  return chassis.getWorldTransform().getBasis() * btMatrix3x3(steer);
}

btScalar clampTo(btScalar v, btScalar limit) { return std::max(-limit, std::min(limit, v)); }

}  // namespace

// One wheel's working data for a single step. The load is a force, while the caps, jSide, jBrake,
// motorImpulse and excess are impulses, that is, already multiplied by dt. When frictionOk is
// false, fwd and side are still the defaults and must not be used for forces.
struct VehicleAction::Contact {
  btVector3 point{0, 0, 0}, normal{0, 1, 0}, fwd{0, 0, 1}, side{1, 0, 0};
  btRigidBody* groundBody = nullptr;     // moving ground, for its velocity
  btRigidBody* groundDynamic = nullptr;  // ground that takes reaction impulses
  bool grounded = false;
  bool frictionOk = false;
  btScalar load = 0;
  btScalar prevForwardSlip = 0;
  btScalar massFwd = 0, massSide = 0;
  btScalar fwdCap = 0, sideCap = 0, brakeCap = 0;
  btScalar jSide = 0, jBrake = 0;
  btScalar motorImpulse = 0, excess = 0;
  bool locked = false;
};

namespace {

// Bullet wants the point as an offset from each centre of mass. Null ground counts as standing
// still.
btVector3 relativeVelocity(const btRigidBody& chassis, const btVector3& point, const btRigidBody* ground) {
  btVector3 v = chassis.getVelocityInLocalPoint(point - chassis.getCenterOfMassPosition());
  if (ground) v -= ground->getVelocityInLocalPoint(point - ground->getCenterOfMassPosition());
  return v;
}

void applyAt(btRigidBody& chassis, btRigidBody* ground, const btVector3& point, const btVector3& impulse) {
  chassis.applyImpulse(impulse, point - chassis.getCenterOfMassPosition());
  if (ground) ground->applyImpulse(-impulse, point - ground->getCenterOfMassPosition());
}

// The impulse along dir that changes the relative speed at the point by one. For a push through
// the centre of a chassis of mass 1000 this is 1000, or 500 if the ground is a free body of the
// same mass. Zero means nothing can move, and the impulses derived from it vanish too.
btScalar effectiveMass(const btRigidBody& chassis, const btRigidBody* ground, const btVector3& point,
                       const btVector3& dir) {
  btScalar den = chassis.computeImpulseDenominator(point, dir);
  if (ground) den += ground->computeImpulseDenominator(point, dir);
  return den > SIMD_EPSILON ? btScalar(1) / den : btScalar(0);
}

}  // namespace

VehicleAction::VehicleAction(BodyRec& body, const CollisionFilter& filter) : body_(body), filter_(filter) {}
VehicleAction::~VehicleAction() = default;

WheelRuntime* VehicleAction::find(WheelId id) {
  for (WheelRuntime& w : wheels)
    if (w.id == id) return &w;
  return nullptr;
}

const WheelRuntime* VehicleAction::find(WheelId id) const {
  for (const WheelRuntime& w : wheels)
    if (w.id == id) return &w;
  return nullptr;
}

// The wheel centre is given from the body's origin, but Bullet's frame sits at the centre of mass,
// hence the subtraction of com. The ray ends where the bottom of the wheel is at full extension:
// 0.65 below the centre for a travel of 0.3 and a radius of 0.35.
void VehicleAction::rayOf(const WheelRuntime& w, btVector3& from, btVector3& to) const {
  const btTransform& t = body_.rigid->getWorldTransform();
  from = t * (toBt(w.settings.centre) - toBt(body_.com));
  to = from - t.getBasis().getColumn(1) * (w.settings.suspensionDistance + w.settings.radius);
}

// Null ids are skipped, so a wheel on ground without a body does not match a null body. The answer
// dates from the last cast.
bool VehicleAction::restsOn(ColliderId collider, BodyId body) const {
  for (const WheelRuntime& w : wheels) {
    if (!w.grounded) continue;
    if ((!collider.isNull() && w.hit.collider == collider) || (!body.isNull() && w.hit.body == body)) return true;
  }
  return false;
}

void VehicleAction::castWheel(btCollisionWorld* world, WheelRuntime& w, Contact& c, btScalar dt) {
  const WheelSettings& s = w.settings;
  c = Contact{};
  // Has to be read before w.hit is replaced below; updateAction() uses it for the forward grip.
  c.prevForwardSlip = w.hit.forwardSlip;
  btVector3 from, to;
  rayOf(w, from, to);
  WheelRayCallback ray(body_, filter_);
  world->rayTest(from, to, ray);

  const bool wasGrounded = w.grounded;
  const float prevExtension = w.extension;
  if (!ray.hasHit()) {
    w.grounded = false;
    w.extension = s.suspensionDistance;
    w.hit = WheelHit{};
    return;
  }
  const btScalar rayLength = s.suspensionDistance + s.radius;
  w.grounded = true;
  c.grounded = true;
  // With a travel of 0.3 and a radius of 0.35, a hit at fraction 0.8 lies 0.52 down the ray and
  // gives an extension of 0.17. Ground closer than the radius clamps to 0, a fully compressed
  // spring.
  w.extension = float(std::clamp(ray.m_closestHitFraction * rayLength - s.radius, btScalar(0),
                                 btScalar(s.suspensionDistance)));
  // No rate on the step the wheel lands: its travel jumped rather than moved.
  const btScalar rate = wasGrounded ? (w.extension - prevExtension) / dt : btScalar(0);
  // Extension at which the spring is slack. A travel of 0.3 and a targetPosition of 0.5 give 0.15,
  // so at extension 0.1 a spring of 20000 pushes with 1000. A negative rate, meaning compression,
  // makes the damper add to that. The load stops at 0 because a wheel cannot pull on the ground.
  const btScalar rest = (1 - s.targetPosition) * s.suspensionDistance;
  c.load = std::max(btScalar(0), s.spring * (rest - w.extension) - s.damper * rate);
  c.point = from.lerp(to, ray.m_closestHitFraction);
  c.normal = ray.normal.length2() > SIMD_EPSILON ? ray.normal.normalized() : btVector3(0, 1, 0);

  const btMatrix3x3 basis = wheelBasis(*body_.rigid, s);
  const btVector3 forward = basis.getColumn(2);
  // The heading is flattened onto the ground plane. If it runs almost along the normal, nothing
  // usable is left to normalise, and the wheel gets suspension but no friction.
  btVector3 fwd = forward - c.normal * forward.dot(c.normal);
  if (fwd.length2() > btScalar(1e-8)) {
    c.fwd = fwd.normalized();
    c.side = c.normal.cross(c.fwd).normalized();
    c.frictionOk = true;
  }

  // The upcast gives null for a plain collision object, such as a static collider's own. Kinematic
  // ground sets groundBody only: its motion counts, but it takes no reaction.
  btRigidBody* ground = btRigidBody::upcast(const_cast<btCollisionObject*>(ray.m_collisionObject));
  if (ground && !ground->isStaticObject()) {
    c.groundBody = ground;
    if (!ground->isKinematicObject()) c.groundDynamic = ground;
  }

  WheelHit hit;
  hit.point = toVec(c.point);
  hit.normal = toVec(c.normal);
  hit.forwardDir = toVec(c.fwd);
  hit.sidewaysDir = toVec(c.side);
  if (const ColliderRec* col = colliderAt(ray.m_collisionObject, ray.part)) hit.collider = col->id;
  if (const BodyRec* b = movingBodyOf(ray.m_collisionObject)) hit.body = b->id;
  hit.force = float(c.load);
  w.hit = hit;
}

void VehicleAction::updateAction(btCollisionWorld* world, btScalar dt) {
  // castWheel() divides by dt, so a zero step must not get that far.
  if (dt <= 0 || wheels.empty()) return;
  btRigidBody& chassis = *body_.rigid;
  // A kinematic chassis still casts its wheels and updates their readings, but receives no
  // impulses.
  const bool simulate = !body_.kinematic;
  if (simulate && !chassis.isActive()) {
    bool driven = false;
    for (const WheelRuntime& w : wheels) driven = driven || w.settings.motorTorque != 0;
    if (!driven) return;  // asleep and nothing to do: readings stay as they were
    chassis.activate(true);
  }

  // castWheel() resets its entry first, so nothing from the previous step survives in the reused
  // storage.
  contacts_.resize(wheels.size());
  std::vector<Contact>& contacts = contacts_;
  for (size_t i = 0; i < wheels.size(); ++i) castWheel(world, wheels[i], contacts[i], dt);

  if (simulate) {
    const btVector3 up = chassis.getWorldTransform().getBasis().getColumn(1);
    // Slips and grip limits from the velocities the step starts with, before
    // any wheel pushes (a push at one wheel would tilt what the next one sees).
    for (size_t i = 0; i < wheels.size(); ++i) {
      Contact& c = contacts[i];
      if (!c.grounded || !c.frictionOk) continue;
      const WheelSettings& s = wheels[i].settings;
      const btVector3 v = relativeVelocity(chassis, c.point, c.groundBody);
      const btScalar vf = v.dot(c.fwd), vs = v.dot(c.side);
      // The floor of 1 keeps the ratio from blowing up near standstill: a sideways speed of 0.5
      // gives 0.05 at a forward speed of 10, but 0.5 at 0.2.
      const btScalar sideSlip = vs / std::max(std::fabs(vf), btScalar(1));
      wheels[i].hit.sidewaysSlip = float(sideSlip);
      // This step's forward slip is known only after the drive and brakes have acted, so the grip
      // is taken from the previous step's value.
      c.fwdCap = c.load * s.forwardFriction.gripAt(float(c.prevForwardSlip)) * dt;
      c.sideCap = c.load * s.sidewaysFriction.gripAt(float(sideSlip)) * dt;
      c.massFwd = effectiveMass(chassis, c.groundDynamic, c.point, c.fwd);
      c.massSide = effectiveMass(chassis, c.groundDynamic, c.point, c.side);
      // Torque over radius is the force at the ground. A brakeTorque of 300, a radius of 0.3 and a
      // dt of 0.01 give 10; with a fwdCap of 8, the brake is held to 8 and the wheel counts as
      // locked.
      const btScalar brake = s.brakeTorque / s.radius * dt;
      c.brakeCap = std::min(brake, c.fwdCap);
      c.locked = brake > 0 && brake > c.fwdCap;
    }
    for (size_t i = 0; i < wheels.size(); ++i) {
      Contact& c = contacts[i];
      if (!c.grounded) continue;
      // An impulse alone does not wake a sleeping body in Bullet.
      if (c.groundDynamic) c.groundDynamic->activate(true);
      // The suspension acts along the chassis's up axis, not along the ground normal.
      applyAt(chassis, c.groundDynamic, c.point, up * (c.load * dt));
      if (!c.frictionOk) continue;
      const WheelSettings& s = wheels[i].settings;
      const btScalar drive = s.motorTorque / s.radius * dt;
      // A drive of 10 against a cap of 8 pushes the car with 8; the other 2 go into spinning the
      // wheel further down.
      c.motorImpulse = clampTo(drive, c.fwdCap);
      c.excess = drive - c.motorImpulse;
      if (c.motorImpulse != 0) applyAt(chassis, c.groundDynamic, c.point, c.fwd * c.motorImpulse);
    }

    // Sideways grip and brakes, solved together so the wheels share the work.
    for (int pass = 0; pass < kSolverPasses; ++pass) {
      for (Contact& c : contacts) {
        if (!c.grounded || !c.frictionOk) continue;
        btScalar vs = relativeVelocity(chassis, c.point, c.groundBody).dot(c.side);
        // The clamp applies to the sum over the passes, not to one pass's share, so a later pass
        // can take back part of an earlier push. With jSide 5, a cap of 8 and a wanted change of
        // 6, the sum becomes 8 and only 3 is applied.
        btScalar j = clampTo(c.jSide - vs * c.massSide, c.sideCap);
        applyAt(chassis, c.groundDynamic, c.point, c.side * (j - c.jSide));
        c.jSide = j;
        if (c.brakeCap > 0) {
          // Measured again, because the sideways impulse just applied may have changed the forward
          // speed.
          const btScalar vf = relativeVelocity(chassis, c.point, c.groundBody).dot(c.fwd);
          j = clampTo(c.jBrake - vf * c.massFwd, c.brakeCap);
          applyAt(chassis, c.groundDynamic, c.point, c.fwd * (j - c.jBrake));
          c.jBrake = j;
        }
      }
    }
  }

  // Wheel spin, rpm and forward slip.
  for (size_t i = 0; i < wheels.size(); ++i) {
    WheelRuntime& w = wheels[i];
    const Contact& c = contacts[i];
    const WheelSettings& s = w.settings;
    const btScalar r = s.radius;
    // Inertia of a solid disc. The floor on the mass keeps the divisions below from hitting zero.
    const btScalar inertia = btScalar(0.5) * std::max(s.mass, 0.01f) * r * r;
    if (c.grounded && c.frictionOk) {
      const btScalar vf = relativeVelocity(chassis, c.point, c.groundBody).dot(c.fwd);
      if (simulate && c.locked) {
        // Cancels the ground speed, so omega comes out as 0 while the car slides on.
        w.slipSpeed = float(-vf);
      } else if (simulate && c.excess != 0) {
        // An impulse times r over the inertia is a change in spin, and times r again a change in
        // surface speed. An excess of 2 on a wheel of mass 20 adds 0.2.
        w.slipSpeed = float(std::clamp(w.slipSpeed + c.excess * r * r / inertia, -kMaxSlipSpeed, kMaxSlipSpeed));
      } else {
        // Spare grip pulls the surface speed back to the ground speed.
        const btScalar recover = std::max(btScalar(0), c.fwdCap - std::fabs(c.motorImpulse)) * r * r / inertia;
        const btScalar slip = w.slipSpeed;
        w.slipSpeed = float(slip > 0 ? std::max(btScalar(0), slip - recover) : std::min(btScalar(0), slip + recover));
        if (!simulate) w.slipSpeed = 0;
      }
      w.omega = float((vf + w.slipSpeed) / r);
      w.hit.forwardSlip = float((w.omega * r - vf) / std::max(std::fabs(vf), btScalar(1)));
    } else {
      // Without usable ground contact the wheel spins freely under motor and brake. The brake
      // stops at zero instead of reversing the spin: omega 3 with a brake of 5 gives 0.
      w.slipSpeed = 0;
      btScalar omega = w.omega + s.motorTorque / inertia * dt;
      const btScalar brake = s.brakeTorque / inertia * dt;
      omega = omega > 0 ? std::max(btScalar(0), omega - brake) : std::min(btScalar(0), omega + brake);
      w.omega = float(omega);
    }
    btScalar angle = std::fmod(btScalar(w.spinAngle) + btScalar(w.omega) * dt, kTwoPi);
    // fmod keeps the sign, so rolling backwards can give -0.5, which becomes about 5.78.
    if (angle < 0) angle += kTwoPi;
    w.spinAngle = float(angle);
  }
}

WheelState VehicleAction::stateOf(const WheelRuntime& w) const {
  WheelState st;
  st.grounded = w.grounded;
  st.hit = w.hit;
  st.rpm = w.omega * 60.0f / float(kTwoPi);
  st.extension = w.extension;
  btVector3 from, to;
  // Uses the chassis's present transform with the extension from the last cast, so the wheel
  // follows the body between steps.
  rayOf(w, from, to);
  const btRigidBody& chassis = *body_.rigid;
  const btVector3 up = chassis.getWorldTransform().getBasis().getColumn(1);
  st.position = toVec(from - up * w.extension);
  const btQuaternion steer(btVector3(0, 1, 0), btScalar(w.settings.steerAngle) * kDegToRad);
  const btQuaternion spin(btVector3(1, 0, 0), btScalar(w.spinAngle));
  // Read from right to left: the wheel spins about its axle, is steered, then turns with the
  // chassis.
  st.rotation = toQuat((chassis.getWorldTransform().getRotation() * steer * spin).normalized());
  return st;
}

}  // namespace zuvo::physics::detail
