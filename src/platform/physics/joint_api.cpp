// PhysicsWorld: joints. Frames are kept in each body's object space so they
// survive centre-of-mass changes (the constraint is rebuilt then).
#include <algorithm>

#include "platform/physics/detail/bullet_convert.h"
#include "platform/physics/detail/validate.h"
#include "platform/physics/detail/world_impl.h"
#include "platform/physics/physics_world.h"

namespace zuvo::physics {

using namespace detail;

// A null connected id means the world, but a non-null id that no longer resolves is refused, so a
// joint to a lost body does not turn into one to the world. Each refusal returns before anything
// is stored.
JointId PhysicsWorld::createJoint(const JointDesc& desc) {
  WorldImpl& w = *impl_;
  BodyRec* a = w.bodies.get(desc.body);
  BodyRec* b = w.bodies.get(desc.connectedBody);
  if (!a) {
    warn("createJoint: the body is gone");
    return {};
  }
  if (!desc.connectedBody.isNull() && !b) {
    warn("createJoint: the connected body is gone");
    return {};
  }
  if (a == b) {
    warn("createJoint: a body cannot be joined to itself");
    return {};
  }
  auto rec = std::make_unique<JointRec>();
  JointRec& j = *rec;
  j.desc = desc;
  j.a = a;
  j.b = b;
  Vec3 axis = checkedVector(desc.axis, "createJoint axis");
  // The squared length is tested, so an axis shorter than 1e-6 counts as zero; it must be replaced
  // before normalized() divides by its length.
  if (axis.sqrMagnitude() < 1e-12f) {
    warn("createJoint: zero axis, used x");
    axis = Vec3::right();
  }
  // Hinges turn about the frame's z, cone twists twist about its x.
  const btVector3 frameAxis = desc.type == JointType::ConeTwist ? btVector3(1, 0, 0) : btVector3(0, 0, 1);
  const btQuaternion turn = shortestArcQuat(frameAxis, toBt(axis).normalized());
  j.frameA = btTransform(turn, toBt(checkedPosition(desc.anchor, {}, "createJoint anchor")));
  const btTransform world = w.objectPose(*a) * j.frameA;
  // The same world frame seen from b. Without rotations, a at (2, 0, 0), anchor (0, 1, 0) and b at
  // (5, 0, 0) give the origin (-3, 1, 0).
  j.frameB = b ? w.objectPose(*b).inverse() * world : world;
  // The record stays at its heap address when ownership moves, so j and the body lists can keep
  // pointing to it.
  j.id = w.joints.insert(std::move(rec));
  a->joints.push_back(&j);
  if (b) b->joints.push_back(&j);
  w.buildJoint(j);
  return j.id;
}

void PhysicsWorld::destroyJoint(JointId id) { impl_->destroyJoint(id); }

bool PhysicsWorld::isAlive(JointId id) const { return impl_->joints.get(id) != nullptr; }

}  // namespace zuvo::physics
