#pragma once
// One rigid-body world per scene, on Bullet (hidden behind a pimpl: no Bullet
// header reaches game code).
//
// Lifetime: bodies, colliders, wheels and joints live until destroyed or until
// the world goes. They are named by generation-checked handles; a stale handle
// resolves to nothing, so every call with one is a no-op returning a default.
// Bad values (NaN, negative sizes, out-of-range layers) log a warning and fall
// back to a safe default.
//
// Stepping: step() advances exactly one fixed step (0.02 s unless changed).
// Order inside: constant forces and drag, a velocity snapshot, the Bullet step
// (wheels run at its start), continuous-collision bodies swept back to their
// first hit, triggers follow their bodies, bounds refreshed, then contact
// pairs are diffed into records that contacts() returns until the next step.
// Nothing is called back from inside Bullet. Same inputs in the same order
// give bit-identical results.
//
// Poses: a body's pose is its origin (the object's transform), not its centre
// of mass. Writes take effect at once, so queries in the same frame see them.
//
// Layers: a body's contacts, triggers and wheels use the body's layer; a
// static collider pairs by its own; queries test every collider's own layer.
//
// Cost: a step is roughly linear in bodies plus touching pairs; a ray or
// sphere query walks the broadphase tree; wheel rays are one ray per wheel per
// step. Not thread-safe; use from one thread.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/math/vector.h"
#include "platform/physics/joint_types.h"
#include "platform/physics/physics_ids.h"
#include "platform/physics/physics_types.h"
#include "platform/physics/wheel_types.h"

namespace zuvo::physics {

namespace detail {
struct WorldImpl;
}

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // ---- World -------------------------------------------------------------
  void setGravity(Vec3 gravity);  // a change wakes every dynamic body; the same value is a no-op
  Vec3 gravity() const;
  void setStepLength(float seconds);  // > 0
  float stepLength() const;
  void step();
  uint64_t stepCount() const;

  // ---- Filtering ---------------------------------------------------------
  // The 32x32 matrix (symmetric, all on by default) covers contacts, triggers and wheels.
  // Each change re-filters every existing pair: set a whole matrix at once when
  // objects already exist. Bit b of rows[a] says whether layers a and b collide;
  // the matrix is made symmetric (a pair collides only if both bits say so).
  void setLayerCollision(int layerA, int layerB, bool collide);
  void setLayerCollisionMatrix(const std::array<uint32_t, kLayerCount>& rows);
  bool layersCollide(int layerA, int layerB) const;
  // Per collider pair; applied to whole bodies when either collider is part of one.
  void setIgnoreCollision(ColliderId a, ColliderId b, bool ignore);
  bool isIgnoringCollision(ColliderId a, ColliderId b) const;

  // ---- Bodies ------------------------------------------------------------
  BodyId createBody(const BodyDesc& desc);
  // Removes the body with its wheels and joints; its colliders stay as static ones
  // at their current world pose. Touching partners get an exit after the next step.
  void destroyBody(BodyId body);
  bool isAlive(BodyId body) const;

  // Teleport: dynamic bodies keep velocity and contacts, kinematic ones stop.
  void setBodyPose(BodyId body, Vec3 position, Quat rotation);
  Vec3 bodyPosition(BodyId body) const;
  Quat bodyRotation(BodyId body) const;
  // Kinematic: reach the pose by the end of the next step, moving with the
  // velocity that takes (so it pushes what it meets). Dynamic: a teleport.
  void moveKinematic(BodyId body, Vec3 position, Quat rotation);

  void setMass(BodyId body, float kg);
  float mass(BodyId body) const;
  void setDrag(BodyId body, float drag);
  float drag(BodyId body) const;
  void setAngularDrag(BodyId body, float drag);
  float angularDrag(BodyId body) const;
  void setUseGravity(BodyId body, bool use);
  bool useGravity(BodyId body) const;
  // Switching either way zeroes velocity and pending forces.
  void setKinematic(BodyId body, bool kinematic);
  bool isKinematic(BodyId body) const;
  void setContinuousCollision(BodyId body, bool on);
  bool continuousCollision(BodyId body) const;
  void setBodyLayer(BodyId body, int layer);
  int bodyLayer(BodyId body) const;
  void setBodyUserData(BodyId body, uint64_t data);
  uint64_t bodyUserData(BodyId body) const;

  // Velocities are world-space, of the centre of mass; ignored on kinematic bodies.
  void setVelocity(BodyId body, Vec3 velocity);
  Vec3 velocity(BodyId body) const;
  void setAngularVelocity(BodyId body, Vec3 radiansPerSecond);
  Vec3 angularVelocity(BodyId body) const;
  Vec3 pointVelocity(BodyId body, Vec3 worldPoint) const;

  // Local centre of mass. By default it follows the colliders (volume-weighted);
  // setting it pins it. The body's pose does not move either way.
  void setCentreOfMass(BodyId body, Vec3 local);
  void resetCentreOfMass(BodyId body);
  Vec3 centreOfMass(BodyId body) const;
  Vec3 worldCentreOfMass(BodyId body) const;

  // World-axis locks; kAxisNone for both releases every constraint.
  void setFreeze(BodyId body, AxisMask position, AxisMask rotation);
  AxisMask frozenPosition(BodyId body) const;
  AxisMask frozenRotation(BodyId body) const;

  void sleep(BodyId body);
  void wakeUp(BodyId body);
  bool isSleeping(BodyId body) const;

  // ---- Forces (dynamic bodies only; each call wakes the body) -------------
  void addForce(BodyId body, Vec3 force, ForceMode mode = ForceMode::Force);
  void addTorque(BodyId body, Vec3 torque, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(BodyId body, Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
  // See explosion.h for the rule.
  void addExplosionForce(BodyId body, float strength, Vec3 centre, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);
  void setConstantForce(BodyId body, const ConstantForce& force);
  ConstantForce constantForce(BodyId body) const;

  // ---- Colliders ---------------------------------------------------------
  // With a live body the collider joins its compound (or follows it, as a trigger).
  ColliderId createCollider(const ColliderDesc& desc, BodyId body = {});
  void destroyCollider(ColliderId collider);
  bool isAlive(ColliderId collider) const;
  // Moves a collider to another body (null: static) with a new local (or world) pose.
  void setColliderBody(ColliderId collider, BodyId body, Vec3 position, Quat rotation);
  BodyId colliderBody(ColliderId collider) const;

  // Replaces the shape (type, size, radius, height, axis, points, indices of
  // `shape`; its other fields are ignored) in place: the collider keeps its
  // handle, body, pose, flags, ignore pairs and creation order. Cost: one shape
  // build, plus a compound rebuild on a body.
  void setColliderShape(ColliderId collider, const ColliderDesc& shape);
  // Local pose on a body, world pose when static (then a teleport).
  void setColliderPose(ColliderId collider, Vec3 position, Quat rotation);
  Vec3 colliderWorldPosition(ColliderId collider) const;
  Quat colliderWorldRotation(ColliderId collider) const;
  Aabb colliderBounds(ColliderId collider) const;  // world, margins included

  void setColliderEnabled(ColliderId collider, bool enabled);
  bool isColliderEnabled(ColliderId collider) const;
  void setTrigger(ColliderId collider, bool trigger);
  bool isTrigger(ColliderId collider) const;
  void setFriction(ColliderId collider, float friction);
  float friction(ColliderId collider) const;
  void setBounce(ColliderId collider, float bounce);
  float bounce(ColliderId collider) const;
  void setColliderLayer(ColliderId collider, int layer);
  int colliderLayer(ColliderId collider) const;
  void setColliderUserData(ColliderId collider, uint64_t data);
  uint64_t colliderUserData(ColliderId collider) const;

  // ---- Contacts ----------------------------------------------------------
  // Records of the last step: triggers first, then solid contacts, each in
  // collider creation order. One record per touching pair per step.
  const std::vector<ContactRecord>& contacts() const;

  // ---- Queries -----------------------------------------------------------
  // `direction` need not be unit; a zero one finds nothing. A ray starting
  // inside a convex collider ignores that collider; mesh back faces are skipped.
  std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float maxDistance, QueryFilter filter = {}) const;
  std::vector<RayHit> raycastAll(Vec3 origin, Vec3 direction, float maxDistance, QueryFilter filter = {}) const;
  // Colliders touching or inside the sphere, in creation order.
  std::vector<OverlapHit> overlapSphere(Vec3 centre, float radius, QueryFilter filter = {}) const;
  // The same into `out` (replaced), reusing its storage.
  void overlapSphere(Vec3 centre, float radius, QueryFilter filter, std::vector<OverlapHit>& out) const;
  // Whether any collider the filter admits touches the box, leaving out every
  // collider of body `skip` and those `veto` rejects. Stops at the first; no
  // hit list, no allocation.
  bool anyOverlapBox(Vec3 centre, Vec3 halfExtents, Quat rotation, QueryFilter filter = {}, BodyId skip = {},
                     OverlapVeto veto = {}) const;

  // ---- Wheels ------------------------------------------------------------
  WheelId createWheel(BodyId body, const WheelSettings& settings);
  void destroyWheel(WheelId wheel);
  bool isAlive(WheelId wheel) const;
  BodyId wheelBody(WheelId wheel) const;
  void setWheelSettings(WheelId wheel, const WheelSettings& settings);
  WheelSettings wheelSettings(WheelId wheel) const;
  void setMotorTorque(WheelId wheel, float torque);
  void setBrakeTorque(WheelId wheel, float torque);
  void setSteerAngle(WheelId wheel, float degrees);
  // Readings of the last step; the pose follows the body's current pose.
  WheelState wheelState(WheelId wheel) const;

  // ---- Joints ------------------------------------------------------------
  JointId createJoint(const JointDesc& desc);
  void destroyJoint(JointId joint);
  bool isAlive(JointId joint) const;

  // ---- Debug view --------------------------------------------------------
  // Collider outlines (static green, dynamic white, kinematic blue, sleeping
  // grey, triggers yellow), contact points with normals (red) and wheels (cyan).
  // Builds a new list each call; for the debug renderer only.
  std::vector<DebugLine> debugLines() const;

  // The Bullet state behind the world, for this folder's own files and the
  // benchmark that compares against Bullet alone (detail/world_impl.h).
  detail::WorldImpl& impl() const { return *impl_; }

 private:
  std::unique_ptr<detail::WorldImpl> impl_;
};

}  // namespace zuvo::physics
