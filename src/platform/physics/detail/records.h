#pragma once
// The world's own records for bodies, colliders, wheels and joints, and the
// mapping from Bullet collision objects back to them. Internal: includes Bullet.
// Records are owned by the world's slot maps; the raw pointers between them
// (collider -> owning body, body -> compound children) are kept in step by
// the world and never outlive either record.
#include <memory>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/physics/detail/shape_factory.h"
#include "platform/physics/detail/vehicle_action.h"
#include "platform/physics/joint_types.h"
#include "platform/physics/physics_ids.h"
#include "platform/physics/physics_types.h"

namespace zuvo::physics::detail {

struct BodyRec;

// What a btCollisionObject's user index says its user pointer is.
enum ObjectKind : int { kUnknownObject = -1, kBodyObject = 1, kColliderObject = 2 };

struct ColliderRec {
  ColliderId id;
  uint64_t serial = 0;          // creation order, for deterministic sorting
  ColliderDesc desc;            // source geometry and current settings (pose, flags, material)
  ShapeData shape;
  BodyRec* owner = nullptr;     // the body this collider belongs to, if any
  // Own collision object, used when static or a trigger; compound children have none.
  std::unique_ptr<btCollisionObject> object;
  bool objectInWorld = false;
  int childIndex = -1;          // position in the owner's compound, -1 if not a child
  std::vector<ColliderId> ignored;  // sorted; symmetric with the partners' lists

  bool isSolidChild() const { return owner && desc.enabled && !desc.trigger; }
};

struct WheelRec {
  BodyId body;
};

struct JointRec {
  JointId id;
  JointDesc desc;
  BodyRec* a = nullptr;
  BodyRec* b = nullptr;           // null: the world
  btTransform frameA, frameB;     // joint frames in each body's object space (world space without b)
  std::unique_ptr<btTypedConstraint> constraint;
};

struct BodyRec {
  BodyId id;
  uint64_t serial = 0;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> rigid;
  float mass = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool kinematic = false;
  bool ccd = false;
  int layer = 0;
  uint64_t userData = 0;
  Vec3 com;                       // local centre of mass: the offset of Bullet's frame from the origin
  Vec3 pinnedCom;                 // the caller's centre of mass, used when comPinned
  bool comPinned = false;
  AxisMask freezePosition = kAxisNone;
  AxisMask freezeRotation = kAxisNone;
  ConstantForce constant;
  bool hasConstant = false;
  std::vector<ColliderRec*> colliders;  // attached, in creation order
  std::vector<ColliderRec*> children;   // compound child index -> collider
  Vec3 preStepVelocity;                 // snapshot for contact records
  btVector3 preStepCentre{0, 0, 0};     // for sweeping fast bodies
  bool kinematicMovePending = false;
  Vec3 kinematicTargetVelocity;
  std::unique_ptr<VehicleAction> vehicle;
  std::vector<JointRec*> joints;
};

inline BodyRec* bodyOf(const btCollisionObject* o) {
  return o && o->getUserIndex() == kBodyObject ? static_cast<BodyRec*>(o->getUserPointer()) : nullptr;
}
inline ColliderRec* ownColliderOf(const btCollisionObject* o) {
  return o && o->getUserIndex() == kColliderObject ? static_cast<ColliderRec*>(o->getUserPointer()) : nullptr;
}
// The collider behind a Bullet object and the child index Bullet reported
// with it (compound child index for bodies, ignored otherwise).
inline ColliderRec* colliderAt(const btCollisionObject* o, int childIndex) {
  if (ColliderRec* c = ownColliderOf(o)) return c;
  if (BodyRec* b = bodyOf(o)) {
    if (childIndex >= 0 && size_t(childIndex) < b->children.size()) return b->children[size_t(childIndex)];
    if (b->children.size() == 1) return b->children[0];
  }
  return nullptr;
}
// The body a Bullet object moves with: the compound's body, or a trigger's owner.
inline BodyRec* movingBodyOf(const btCollisionObject* o) {
  if (BodyRec* b = bodyOf(o)) return b;
  if (ColliderRec* c = ownColliderOf(o)) return c->owner;
  return nullptr;
}

}  // namespace zuvo::physics::detail
