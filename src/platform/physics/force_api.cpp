// PhysicsWorld: forces, torques, explosions and constant forces.
// Force and Acceleration accumulate into Bullet's force sum, which the next
// step integrates (dv = F / m * dt) and then clears; Impulse and
// VelocityChange change the velocity at once. Frozen axes are respected.
#include "platform/physics/detail/bullet_convert.h"
#include "platform/physics/detail/validate.h"
#include "platform/physics/detail/world_impl.h"
#include "platform/physics/explosion.h"
#include "platform/physics/physics_world.h"

namespace zuvo::physics {

using namespace detail;

namespace {

// A dynamic body to push, woken; null for stale handles and kinematic bodies.
btRigidBody* pushable(WorldImpl& w, BodyId id) {
  BodyRec* b = w.bodies.get(id);
  if (!b || b->kinematic) return nullptr;
  b->rigid->activate(true);
  return b->rigid.get();
}

// World inertia tensor times a vector (I = R * diag(local) * R^T).
btVector3 worldInertiaTimes(const btRigidBody& rb, const btVector3& v) {
  const btMatrix3x3& r = rb.getWorldTransform().getBasis();
  const btVector3 local = r.transpose() * v;
  return r * (local * rb.getLocalInertia());
}

}  // namespace

void PhysicsWorld::addForce(BodyId id, Vec3 force, ForceMode mode) {
  btRigidBody* rb = pushable(*impl_, id);
  if (!rb) return;
  const btVector3 f = toBt(checkedVector(force, "addForce"));
  const btScalar mass = impl_->bodies.get(id)->mass;
  switch (mode) {
    case ForceMode::Force: rb->applyCentralForce(f); break;
    case ForceMode::Acceleration: rb->applyCentralForce(f * mass); break;
    case ForceMode::Impulse: rb->applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: rb->setLinearVelocity(rb->getLinearVelocity() + f * rb->getLinearFactor()); break;
  }
}

void PhysicsWorld::addTorque(BodyId id, Vec3 torque, ForceMode mode) {
  btRigidBody* rb = pushable(*impl_, id);
  if (!rb) return;
  const btVector3 t = toBt(checkedVector(torque, "addTorque"));
  switch (mode) {
    case ForceMode::Force: rb->applyTorque(t); break;
    case ForceMode::Acceleration: rb->applyTorque(worldInertiaTimes(*rb, t)); break;
    case ForceMode::Impulse: rb->applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange:
      rb->setAngularVelocity(rb->getAngularVelocity() + t * rb->getAngularFactor());
      break;
  }
}

void PhysicsWorld::addForceAtPosition(BodyId id, Vec3 force, Vec3 worldPoint, ForceMode mode) {
  btRigidBody* rb = pushable(*impl_, id);
  if (!rb) return;
  const btVector3 f = toBt(checkedVector(force, "addForceAtPosition"));
  const btVector3 arm = toBt(checkedVector(worldPoint, "addForceAtPosition")) - rb->getCenterOfMassPosition();
  const btScalar mass = impl_->bodies.get(id)->mass;
  // The mass-free modes act like the matching force or impulse on this body.
  switch (mode) {
    case ForceMode::Force: rb->applyForce(f, arm); break;
    case ForceMode::Acceleration: rb->applyForce(f * mass, arm); break;
    case ForceMode::Impulse: rb->applyImpulse(f, arm); break;
    case ForceMode::VelocityChange: rb->applyImpulse(f * mass, arm); break;
  }
}

void PhysicsWorld::addExplosionForce(BodyId id, float strength, Vec3 centre, float radius, float upwardsModifier,
                                     ForceMode mode) {
  const BodyRec* b = impl_->bodies.get(id);
  if (!b || b->kinematic) return;
  const Vec3 f = explosionForce(toVec(b->rigid->getCenterOfMassPosition()), strength, centre, radius, upwardsModifier);
  if (f == Vec3{}) return;
  addForce(id, f, mode);
}

void PhysicsWorld::setConstantForce(BodyId id, const ConstantForce& force) {
  BodyRec* b = impl_->bodies.get(id);
  if (!b) return;
  b->constant.force = checkedVector(force.force, "setConstantForce");
  b->constant.relativeForce = checkedVector(force.relativeForce, "setConstantForce");
  b->constant.torque = checkedVector(force.torque, "setConstantForce");
  b->constant.relativeTorque = checkedVector(force.relativeTorque, "setConstantForce");
  const Vec3 zero;
  b->hasConstant = !(b->constant.force == zero && b->constant.relativeForce == zero && b->constant.torque == zero &&
                     b->constant.relativeTorque == zero);
}

ConstantForce PhysicsWorld::constantForce(BodyId id) const {
  const BodyRec* b = impl_->bodies.get(id);
  return b ? b->constant : ConstantForce{};
}

}  // namespace zuvo::physics
