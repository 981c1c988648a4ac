/*
 * Keeps the Bullet world in step with the body, collider and joint records, and does the work
 * around a simulation step. Records describe poses from the body's origin while Bullet works from
 * the centre of mass, so poses, child shapes and joint frames pass through a shift by `com`. A
 * change to a body's solid colliders goes through rebuildBody, which takes the body out of the
 * world, remakes its compound and mass, and puts it back. beforeStep must run ahead of the Bullet
 * step and afterStep behind it, because the fast-motion clamp measures from the centre saved by
 * the first; preTick runs inside the step.
 */
#include "platform/physics/detail/world_impl.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>

#include "platform/physics/detail/bullet_convert.h"
#include "platform/physics/detail/material_callback.h"
#include "platform/physics/detail/vehicle_action.h"

namespace zuvo::physics::detail {
namespace {

constexpr btScalar kDegToRad = btScalar(0.017453292519943295);
// Inertia radius for bodies without colliders.
constexpr btScalar kEmptyBodyRadius = btScalar(0.5);

// Bullet multiplies velocity changes by these factors, so 0 freezes an axis. Freezing only Y gives
// (1, 0, 1).
btVector3 axisFactor(AxisMask frozen) {
  return btVector3(frozen & kAxisX ? 0 : 1, frozen & kAxisY ? 0 : 1, frozen & kAxisZ ? 0 : 1);
}

// Volume-weighted centre of the solid children, in the body's frame.
Vec3 automaticCentre(const BodyRec& b) {
  Vec3 sum;
  float total = 0;
  for (const ColliderRec* c : b.children) {
    const Vec3 centre = c->desc.position + c->desc.rotation * c->shape.localCentre;
    // Volumes act as weights: a volume of 1 at x = 0 and one of 3 at x = 4 give 12 / 4 = 3.
    sum += centre * c->shape.volume;
    total += c->shape.volume;
  }
  // With no solid children, or only zero volumes, the centre falls back to the body's origin
  // instead of dividing by zero.
  return total > 0 ? sum / total : Vec3{};
}

}  // namespace

WorldImpl::WorldImpl() {
  installMaterialCallback();
  config = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
  broadphase = std::make_unique<btDbvtBroadphase>();
  solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(), config.get());
  world->getPairCache()->setOverlapFilterCallback(&filter);
  world->setGravity(toBt(gravity));
  // Static colliders are refreshed when moved; only moving objects need it every step.
  world->setForceUpdateAllAabbs(false);
  // The last argument asks for the call before the internal step rather than after it; `this`
  // comes back in preTick as the world user info.
  world->setInternalTickCallback(&WorldImpl::preTick, this, true);
}

void WorldImpl::preTick(btDynamicsWorld* world, btScalar dt) {
  auto* self = static_cast<WorldImpl*>(world->getWorldUserInfo());
  // Waking comes first, so a vehicle whose ground moves is already active when its wheels run in
  // the same step.
  self->wakeVehiclesOnMovingGround();
  self->bodies.forEach([&](BodyRec& b) {
    if (b.vehicle) b.vehicle->updateAction(world, dt);
  });
}

WorldImpl::~WorldImpl() {
  // Out of the Bullet world first, then free: records own the objects and shapes.
  joints.forEach([&](JointRec& j) { dropJoint(j); });
  btCollisionObjectArray& objects = world->getCollisionObjectArray();
  // Bullet fills the gap of a removed object with the last one, so walking from the end skips
  // nothing. The call also handles rigid bodies, which the world recognises and removes as such.
  for (int i = objects.size() - 1; i >= 0; --i) world->removeCollisionObject(objects[i]);
  joints.clear();
  wheels.clear();
  // Bodies hold raw pointers to collider records, so these lists are emptied before the records
  // are freed.
  bodies.forEach([](BodyRec& b) {
    b.colliders.clear();
    b.children.clear();
  });
  colliders.clear();
  bodies.clear();
}

// ---- Poses ----------------------------------------------------------------

btTransform WorldImpl::objectPose(const BodyRec& b) const {
  // Undoes the centre-of-mass shift: with com (0, 1, 0) and an unrotated rigid body at (0, 5, 0),
  // the origin is at (0, 4, 0).
  return b.rigid->getWorldTransform() * translation(-toBt(b.com));
}

void WorldImpl::setObjectPose(BodyRec& b, const btTransform& pose, bool teleport) {
  const btTransform t = pose * translation(toBt(b.com));
  b.rigid->setWorldTransform(t);
  // For a kinematic body Bullet derives velocity from the gap between the interpolation and world
  // transforms. Closing the gap makes a teleport carry no speed; leaving it open turns the move
  // into motion that pushes other bodies.
  if (teleport) b.rigid->setInterpolationWorldTransform(t);
  if (b.rigid->getBroadphaseHandle()) world->updateSingleAabb(b.rigid.get());
  followBody(b);
  if (!b.kinematic) b.rigid->activate(true);
}

btTransform WorldImpl::localPose(const ColliderRec& c) { return toBt(c.desc.position, c.desc.rotation); }

// A collider without an owner has its pose stored directly in world space.
btTransform WorldImpl::colliderWorldPose(const ColliderRec& c) const {
  return c.owner ? objectPose(*c.owner) * localPose(c) : localPose(c);
}

void WorldImpl::followBody(BodyRec& b) {
  if (b.colliders.size() == b.children.size()) return;  // no triggers
  const btTransform pose = objectPose(b);
  for (ColliderRec* c : b.colliders) {
    // Solid children live in the compound and have no world object of their own, so they are
    // skipped here, as are disabled triggers.
    if (!c->objectInWorld) continue;
    c->object->setWorldTransform(pose * localPose(*c));
    c->object->setInterpolationWorldTransform(c->object->getWorldTransform());
    world->updateSingleAabb(c->object.get());
  }
}

// ---- Structure -------------------------------------------------------------

void WorldImpl::attach(ColliderRec& c) {
  if (!c.desc.enabled || c.objectInWorld) return;
  if (c.owner && !c.desc.trigger) return;  // a compound child
  if (!c.object) {
    c.object = std::make_unique<btCollisionObject>();
    c.object->setUserPointer(&c);
    c.object->setUserIndex(kColliderObject);
  }
  btCollisionObject& o = *c.object;
  o.setCollisionShape(c.shape.shape.get());
  int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (c.desc.trigger) {
    flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // A trigger on a body is moved by followBody, hence kinematic; one without an owner stays
    // where it is put.
    flags |= c.owner ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  } else {
    flags |= btCollisionObject::CF_STATIC_OBJECT;
  }
  o.setCollisionFlags(flags);
  o.setFriction(c.desc.friction);
  o.setRestitution(c.desc.bounce);
  // Shape and pose must be set before the object is added, since Bullet computes its bounds at
  // that moment.
  o.setWorldTransform(colliderWorldPose(c));
  o.setInterpolationWorldTransform(o.getWorldTransform());
  world->addCollisionObject(&o);
  // Static solids rest like Bullet's static bodies; triggers always look for overlaps.
  o.forceActivationState(c.desc.trigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  c.objectInWorld = true;
}

void WorldImpl::detach(ColliderRec& c) {
  if (!c.objectInWorld) return;
  // Must come before the removal, which destroys the contact manifolds that tell who was touching
  // this object.
  wakeTouching(c.object.get());
  world->removeCollisionObject(c.object.get());
  c.objectInWorld = false;
}

void WorldImpl::rebuildBody(BodyRec& b) {
  btRigidBody& rb = *b.rigid;
  // Both poses are taken with the old `com`, before it changes below, so the origin stays put
  // while the centre of mass moves.
  const btTransform pose = objectPose(b);
  const btTransform interpolationPose = rb.getInterpolationWorldTransform() * translation(-toBt(b.com));
  const btVector3 oldCentre = rb.getCenterOfMassPosition();
  const Vec3 oldCom = b.com;
  const bool inWorld = rb.getBroadphaseHandle() != nullptr;
  if (inWorld) {
    wakeTouching(&rb);
    world->removeRigidBody(&rb);
  }

  while (b.compound->getNumChildShapes() > 0) b.compound->removeChildShapeByIndex(b.compound->getNumChildShapes() - 1);
  for (ColliderRec* c : b.children) c->childIndex = -1;
  b.children.clear();
  for (ColliderRec* c : b.colliders) {
    if (!c->isSolidChild()) continue;
    // The index equals the shape's place in the compound, because the shapes are added below in
    // the order of `children`. It stays -1 for colliders outside the compound.
    c->childIndex = int(b.children.size());
    b.children.push_back(c);
  }
  b.com = b.comPinned ? b.pinnedCom : automaticCentre(b);
  const btTransform toCentre = translation(-toBt(b.com));
  // Bullet takes a shape's origin as the centre of mass, so the children are shifted to put `com`
  // at zero.
  for (ColliderRec* c : b.children) b.compound->addChildShape(toCentre * localPose(*c), c->shape.shape.get());
  b.compound->recalculateLocalAabb();
  rb.setCollisionShape(b.compound.get());

  const btTransform t = pose * translation(toBt(b.com));
  rb.setWorldTransform(t);
  rb.setInterpolationWorldTransform(interpolationPose * translation(toBt(b.com)));
  // Mass and flags are set while the body is out of the world, because addRigidBody reads them to
  // sort it as static, kinematic or dynamic.
  applyMassProps(b);
  applyCcd(b);
  if (!b.kinematic) {
    // Same motion, measured at the new centre of mass.
    const btVector3 w = rb.getAngularVelocity();
    // A spinning body moves at a different speed at each point. With w = (0, 0, 2) and the centre
    // shifted by (1, 0, 0), the velocity gains (0, 2, 0).
    rb.setLinearVelocity(rb.getLinearVelocity() + w.cross(t.getOrigin() - oldCentre));
  }
  world->addRigidBody(&rb);
  if (b.kinematic)
    rb.forceActivationState(DISABLE_DEACTIVATION);
  else
    rb.activate(true);
  // Constraint frames are stored relative to the centre of mass, so they are stale only when it
  // moved.
  if (!(oldCom == b.com)) rebuildJoints(b);
}

void WorldImpl::applyMassProps(BodyRec& b) {
  btRigidBody& rb = *b.rigid;
  if (b.kinematic) {
    rb.setMassProps(0, btVector3(0, 0, 0));
    // A mass of 0 makes Bullet mark the body static; that flag is swapped for the kinematic one so
    // the body can still be moved.
    rb.setCollisionFlags((rb.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                         btCollisionObject::CF_KINEMATIC_OBJECT);
  } else {
    btVector3 inertia;
    if (b.children.empty()) {
      // The inertia of a solid sphere, 0.4 * m * r^2: a mass of 10 gives 0.4 * 10 * 0.25 = 1. A
      // zero inertia would make Bullet treat the body as unable to rotate.
      const btScalar i = btScalar(0.4) * b.mass * kEmptyBodyRadius * kEmptyBodyRadius;
      inertia.setValue(i, i, i);
    } else {
      b.compound->calculateLocalInertia(b.mass, inertia);
    }
    rb.setMassProps(b.mass, inertia);
    rb.setCollisionFlags(rb.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
  }
  rb.setLinearFactor(axisFactor(b.freezePosition));
  rb.setAngularFactor(axisFactor(b.freezeRotation));
  rb.updateInertiaTensor();
  applyGravity(b);
}

void WorldImpl::applyGravity(BodyRec& b) {
  b.rigid->setGravity(b.useGravity && !b.kinematic ? toBt(gravity) : btVector3(0, 0, 0));
}

void WorldImpl::applyCcd(BodyRec& b) {
  if (!b.ccd || b.children.empty()) {
    b.rigid->setCcdMotionThreshold(0);
    b.rigid->setCcdSweptSphereRadius(0);
    return;
  }
  btVector3 lo, hi;
  b.compound->getAabb(btTransform::getIdentity(), lo, hi);
  const btVector3 size = hi - lo;
  // The floor of 0.01 keeps flat shapes from getting a zero threshold, which would switch the
  // sweep off.
  const btScalar smallest = std::max(btScalar(0.01), std::min(size.x(), std::min(size.y(), size.z())));
  // Bounds of 2 x 1 x 0.5 give a threshold of 0.25 and a probe radius of 0.2, so the probe is
  // thinner than the body's thinnest side.
  b.rigid->setCcdMotionThreshold(smallest * btScalar(0.5));
  b.rigid->setCcdSweptSphereRadius(smallest * btScalar(0.4));
}

// ---- Pairs -----------------------------------------------------------------

void WorldImpl::refreshPairs(btCollisionObject* o) {
  // Recreating the proxy drops its pairs, and the ones found afterwards go through the filter
  // again. Objects outside the world have no proxy and are skipped.
  if (o && o->getBroadphaseHandle()) world->refreshBroadphaseProxy(o);
}

void WorldImpl::refreshPairsOf(BodyRec& b) {
  refreshPairs(b.rigid.get());
  for (ColliderRec* c : b.colliders)
    if (c->objectInWorld) refreshPairs(c->object.get());
  if (!b.kinematic) b.rigid->activate(true);
}

void WorldImpl::refreshPairsOf(ColliderRec& c) {
  if (c.objectInWorld) {
    refreshPairs(c.object.get());
    wakeTouching(c.object.get());
  } else if (c.owner) {
    // A solid child has no proxy of its own, so the owner's whole compound is refreshed instead.
    refreshPairs(c.owner->rigid.get());
    if (!c.owner->kinematic) c.owner->rigid->activate(true);
  }
}

void WorldImpl::refreshAllPairs() {
  btCollisionObjectArray& objects = world->getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) refreshPairs(objects[i]);
  bodies.forEach([](BodyRec& b) {
    if (!b.kinematic) b.rigid->activate(true);
  });
}

void WorldImpl::wakeTouching(const btCollisionObject* o) {
  // Wheels leave no manifolds, so vehicles standing on the object are looked up separately.
  wakeVehiclesOn(o);
  const int count = dispatcher->getNumManifolds();
  for (int i = 0; i < count; ++i) {
    btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
    // Picks the partner when `o` is on either side of the manifold, or null when it is on neither.
    // The scan covers the whole world's manifolds, so its cost grows with their number.
    const btCollisionObject* other = m->getBody0() == o ? m->getBody1() : m->getBody1() == o ? m->getBody0() : nullptr;
    if (!other) continue;
    if (BodyRec* b = bodyOf(other))
      if (!b->kinematic) b->rigid->activate(true);
  }
}

// ---- Joints and wheels ------------------------------------------------------

void WorldImpl::buildJoint(JointRec& j) {
  btRigidBody& ra = *j.a->rigid;
  // Record frames are relative to the body's origin and Bullet wants them from the centre of mass.
  // Without a second body, frameB is already in world space, as Bullet's fixed body sits at the
  // identity.
  const btTransform fa = translation(-toBt(j.a->com)) * j.frameA;
  btRigidBody& rb = j.b ? *j.b->rigid : btTypedConstraint::getFixedBody();
  const btTransform fb = j.b ? translation(-toBt(j.b->com)) * j.frameB : j.frameB;
  switch (j.desc.type) {
    case JointType::Fixed: {
      // A hinge locked at 0 holds far stiffer than Bullet's fixed (6-dof) constraint
      // under the solver's default iteration count, e.g. a small body on a long arm.
      auto locked = std::make_unique<btHingeConstraint>(ra, rb, fa, fb);
      locked->setLimit(0, 0);
      j.constraint = std::move(locked);
      break;
    }
    case JointType::Hinge: {
      auto hinge = std::make_unique<btHingeConstraint>(ra, rb, fa, fb);
      // Without this call a new Bullet hinge turns freely. Limits are stored in degrees, so 90
      // becomes about 1.571.
      if (j.desc.useLimits) hinge->setLimit(j.desc.lowerAngle * kDegToRad, j.desc.upperAngle * kDegToRad);
      j.constraint = std::move(hinge);
      break;
    }
    case JointType::ConeTwist: {
      auto cone = std::make_unique<btConeTwistConstraint>(ra, rb, fa, fb);
      cone->setLimit(j.desc.swingSpan1 * kDegToRad, j.desc.swingSpan2 * kDegToRad, j.desc.twistSpan * kDegToRad);
      j.constraint = std::move(cone);
      break;
    }
  }
  // Bullet's flag means "disable collisions between the linked bodies", hence the negation.
  world->addConstraint(j.constraint.get(), !j.desc.enableCollision);
  ra.activate(true);
  if (j.b) rb.activate(true);
}

void WorldImpl::dropJoint(JointRec& j) {
  if (!j.constraint) return;
  // The world keeps a raw pointer to the constraint, so it is removed before being freed. The
  // record stays, which lets rebuildJoints build it anew.
  world->removeConstraint(j.constraint.get());
  j.constraint.reset();
}

void WorldImpl::rebuildJoints(BodyRec& b) {
  for (JointRec* j : b.joints) {
    dropJoint(*j);
    buildJoint(*j);
  }
}

void WorldImpl::destroyJoint(JointId id) {
  JointRec* j = joints.get(id);
  if (!j) return;
  dropJoint(*j);
  // Both bodies must forget the joint before its record is freed, or their lists would keep a
  // dangling pointer. The second body is null for a joint to the world.
  for (BodyRec* b : {j->a, j->b}) {
    if (!b) continue;
    auto& list = b->joints;
    list.erase(std::remove(list.begin(), list.end(), j), list.end());
  }
  joints.take(id);
}

void WorldImpl::destroyVehicle(BodyRec& b) {
  if (!b.vehicle) return;
  // The wheel handles are released first, while the vehicle still holds their ids.
  for (const WheelRuntime& w : b.vehicle->wheels) wheels.take(w.id);
  b.vehicle.reset();
}

// ---- Stepping ----------------------------------------------------------------

void WorldImpl::beforeStep(float dt) {
  bodies.forEach([&](BodyRec& b) {
    btRigidBody& rb = *b.rigid;
    if (b.kinematic) {
      b.preStepVelocity = b.kinematicMovePending ? b.kinematicTargetVelocity : Vec3{};
      return;
    }
    if (b.hasConstant) {
      const btMatrix3x3& basis = rb.getWorldTransform().getBasis();
      // The relative force and torque are turned from the body's frame into world space by its
      // current rotation. The activation below keeps a body under constant force from sleeping.
      rb.applyCentralForce(toBt(b.constant.force) + basis * toBt(b.constant.relativeForce));
      rb.applyTorque(toBt(b.constant.torque) + basis * toBt(b.constant.relativeTorque));
      rb.activate(true);
    }
    if (rb.isActive()) {
      // Drag 2 at dt 0.02 keeps 0.96 of the speed. The clamp matters for large values: drag 100
      // would give -1 and reverse the motion, so it stops the body instead.
      rb.setLinearVelocity(rb.getLinearVelocity() * std::max(0.0f, 1.0f - b.drag * dt));
      rb.setAngularVelocity(rb.getAngularVelocity() * std::max(0.0f, 1.0f - b.angularDrag * dt));
    }
    b.preStepVelocity = toVec(rb.getLinearVelocity());
    // Start of the path that clampFastMotion sweeps after the step.
    b.preStepCentre = rb.getCenterOfMassPosition();
  });
}

namespace {

// Closest approaching hit of a sphere swept along a body's motion, among the
// objects the body may pair with.
class SweepCallback : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  SweepCallback(const btRigidBody& self, const CollisionFilter& filter, const btVector3& from, const btVector3& to)
      : ClosestConvexResultCallback(from, to), self_(self), filter_(filter), motion_(to - from) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // Skips the body itself and triggers, which have no contact response and must not stop
    // anything.
    return o != &self_ && o->hasContactResponse() && filter_.shouldPair(o, &self_);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                           : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // Zero counts as moving away too, so sliding along a floor is not stopped by that floor.
    // Returning before the base call leaves the closest hit unchanged.
    if (n.dot(motion_) >= 0) return 1;  // moving away
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
  }

 private:
  const btRigidBody& self_;
  const CollisionFilter& filter_;
  btVector3 motion_;
};

}  // namespace

// Bullet only sweeps convex bodies; ours are compounds, so fast ones are
// swept here after the step and pulled back to the first hit (velocity kept;
// the next step's contact stops them), as Bullet's motion clamping does.
void WorldImpl::clampFastMotion(BodyRec& b) {
  btRigidBody& rb = *b.rigid;
  if (!b.ccd || b.kinematic || !rb.isActive()) return;
  const btScalar threshold = rb.getCcdMotionThreshold();
  const btVector3 from = b.preStepCentre, to = rb.getCenterOfMassPosition();
  // Squared lengths avoid a root: at a threshold of 0.25, a move of 0.2 is skipped (0.04 <=
  // 0.0625) and one of 0.5 is swept.
  if (threshold <= 0 || (to - from).length2() <= threshold * threshold) return;
  btSphereShape probe(rb.getCcdSweptSphereRadius());
  SweepCallback sweep(rb, filter, from, to);
  const btQuaternion q = rb.getWorldTransform().getRotation();
  world->convexSweepTest(&probe, btTransform(q, from), btTransform(q, to), sweep);
  if (!sweep.hasHit() || sweep.m_closestHitFraction >= 1) return;
  btTransform t = rb.getWorldTransform();
  // A hit at fraction 0.3 of a move from x = 0 to x = 10 puts the centre at x = 3. The rotation
  // reached in the step is kept.
  t.setOrigin(from.lerp(to, sweep.m_closestHitFraction));
  rb.setWorldTransform(t);
  rb.setInterpolationWorldTransform(t);
}

void WorldImpl::afterStep() {
  bodies.forEach([&](BodyRec& b) {
    // A kinematic move lasts for one step. The flag is cleared only now because the wake check in
    // preTick reads it during the step.
    b.kinematicMovePending = false;
    clampFastMotion(b);
    // Runs after the clamp so that triggers follow the final pose, not the one the body was pulled
    // back from.
    followBody(b);
  });
  // Bullet refreshes bounds before its collision pass, not after moving bodies;
  // queries between steps need them current.
  world->updateAabbs();
  tracker.collect(*dispatcher, records);
  ++steps;
}

}  // namespace zuvo::physics::detail
