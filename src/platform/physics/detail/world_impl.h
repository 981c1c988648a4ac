#pragma once
// The state behind PhysicsWorld: the Bullet world, the record maps and the
// bookkeeping that keeps them in step (compound rebuilds, world membership,
// pair refreshes). Internal: includes Bullet. One per PhysicsWorld.
#include <memory>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "platform/physics/detail/collision_filter.h"
#include "platform/physics/detail/contact_tracker.h"
#include "platform/physics/detail/records.h"
#include "platform/physics/detail/slot_map.h"

namespace zuvo::physics::detail {

struct WorldImpl {
  WorldImpl();
  ~WorldImpl();

  CollisionFilter filter;  // first in, last out: the pair cache points at it
  std::unique_ptr<btDefaultCollisionConfiguration> config;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<btDbvtBroadphase> broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btDiscreteDynamicsWorld> world;

  SlotMap<BodyRec, BodyId> bodies;
  SlotMap<ColliderRec, ColliderId> colliders;
  SlotMap<WheelRec, WheelId> wheels;
  SlotMap<JointRec, JointId> joints;

  ContactTracker tracker;
  std::vector<ContactRecord> records;
  Vec3 gravity{0, -9.81f, 0};
  float stepLength = kDefaultStepLength;
  uint64_t steps = 0;
  uint64_t nextSerial = 1;

  // ---- Poses ----
  // Pose of the body's origin (Bullet holds the centre-of-mass frame).
  btTransform objectPose(const BodyRec& b) const;
  // Moves the body; `teleport` also resets the motion Bullet derives kinematic velocity from.
  void setObjectPose(BodyRec& b, const btTransform& pose, bool teleport);
  static btTransform localPose(const ColliderRec& c);
  btTransform colliderWorldPose(const ColliderRec& c) const;
  // Moves the body's trigger objects to its pose and refreshes their bounds.
  void followBody(BodyRec& b);

  // ---- Structure ----
  void attach(ColliderRec& c);  // own object into the world (compound children: see rebuildBody)
  void detach(ColliderRec& c);
  // Applies `change` to a collider with the world membership updated around it.
  template <class F>
  void reattach(ColliderRec& c, F&& change) {
    const bool wasChild = c.childIndex >= 0;
    detach(c);
    change();
    attach(c);
    if (c.owner && (wasChild || c.isSolidChild())) rebuildBody(*c.owner);
  }
  // Rebuilds the compound, centre of mass and mass properties, keeping the origin's pose.
  void rebuildBody(BodyRec& b);
  void applyMassProps(BodyRec& b);
  void applyGravity(BodyRec& b);
  void applyCcd(BodyRec& b);

  // ---- Pairs ----
  void refreshPairs(btCollisionObject* o);
  void refreshPairsOf(BodyRec& b);      // the compound and its triggers
  void refreshPairsOf(ColliderRec& c);  // wherever the collider lives
  void refreshAllPairs();
  void wakeTouching(const btCollisionObject* o);

  // ---- Joints and wheels ----
  void buildJoint(JointRec& j);
  void dropJoint(JointRec& j);  // constraint out of the world and freed
  void rebuildJoints(BodyRec& b);
  void destroyJoint(JointId id);
  void destroyVehicle(BodyRec& b);
  // Wheels rest on rays, not contacts, so Bullet never wakes a sleeping
  // vehicle whose ground goes or moves (see vehicle_wake.cpp).
  void wakeVehiclesOn(const btCollisionObject* ground);
  void wakeVehiclesOnMovingGround();

  // ---- Stepping ----
  void beforeStep(float dt);
  void afterStep();
  void clampFastMotion(BodyRec& b);
  // Runs the wheel models at the start of every Bullet step (see vehicle_action.h).
  static void preTick(btDynamicsWorld* world, btScalar dt);
};

}  // namespace zuvo::physics::detail
