#pragma once
// A rigid body on a game object. It simulates in world space wherever the
// object sits in the hierarchy, and is made of the colliders of its own
// subtree down to the next Rigidbody (see collider.h).
//
// - The body exists while the object is active in the hierarchy and the
//   component is enabled; deactivation takes it out of the world and
//   reactivation puts it back with the velocities it had. Destroying the
//   component leaves its colliders behind, static or part of a body above.
// - Writing the object's transform teleports the body at the next exchange
//   (step or query): a dynamic body keeps its velocity, a kinematic one stops.
//   movePosition/moveRotation instead move a kinematic body over the next
//   step with the velocity that takes, so it pushes what it meets.
// - Values set while the body is out of the world are kept and applied when
//   it comes back; velocity and force calls then do nothing. Bad values (NaN,
//   mass <= 0, negative drag) are logged and the previous value is kept.
// - Without a PhysicsModule in the engine the component holds its values and
//   never simulates.
//
// Scene fields: mass (kg, 1), drag (1/s, 0), angularDrag (0.05), useGravity
// (true), isKinematic (false), constraints (RigidbodyConstraints bits, 0),
// continuousCollision (false).
#include <cstdint>

#include "platform/core/component.h"
#include "platform/math/vector.h"
#include "platform/physics/physics_link.h"
#include "platform/physics/physics_types.h"

namespace zuvo {

using ForceMode = physics::ForceMode;

// Freeze flags along world axes; RigidbodyConstraints::None releases every one.
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return RigidbodyConstraints(int(a) | int(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return RigidbodyConstraints(int(a) & int(b));
}

class Rigidbody : public Component {
 public:
  static void describe(TypeBuilder<Rigidbody>& b);

  void OnEnable() override;
  void OnDisable() override;
  void onDoom() override;

  // --- Settings ------------------------------------------------------------------
  float mass() const { return mass_; }
  void setMass(float kg);
  float drag() const { return drag_; }
  void setDrag(float perSecond);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float perSecond);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool use);
  bool isKinematic() const { return isKinematic_; }
  // Switching either way zeroes velocity and pending forces.
  void setIsKinematic(bool kinematic);
  bool continuousCollision() const { return continuousCollision_; }
  void setContinuousCollision(bool on);
  RigidbodyConstraints constraints() const { return RigidbodyConstraints(constraints_); }
  void setConstraints(RigidbodyConstraints constraints);

  // Local centre of mass. It follows the colliders until set; setting it pins
  // it (the object does not move). resetCenterOfMass() returns to automatic.
  Vec3 centerOfMass() const;
  void setCenterOfMass(Vec3 local);
  void resetCenterOfMass();
  Vec3 worldCenterOfMass() const;

  // --- Motion (world space; zero while out of the world) ---------------------------
  Vec3 velocity() const;
  void setVelocity(Vec3 v);
  Vec3 angularVelocity() const;  // radians per second
  void setAngularVelocity(Vec3 radiansPerSecond);
  Vec3 getPointVelocity(Vec3 worldPoint) const;
  // The body's pose: the object's, or where movePosition sends it.
  Vec3 position() const;
  Quat rotation() const;

  // Pushes that depend on the body's pose (relative, at a point, explosions)
  // see a transform written since the last step.
  void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void addRelativeForce(Vec3 localForce, ForceMode mode = ForceMode::Force);
  void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  void addRelativeTorque(Vec3 localTorque, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
  // The shared explosion rule (physics/explosion.h).
  void addExplosionForce(float strength, Vec3 centre, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

  // Kinematic: reach the pose by the end of the next step. Dynamic: a teleport.
  // A later transform write in the same step wins (it teleports).
  void movePosition(Vec3 position);
  void moveRotation(Quat rotation);

  void sleep();
  void wakeUp();
  bool isSleeping() const;

  // --- For the physics module and tests ------------------------------------------
  bool inWorld() const;  // the body exists in the current module's world
  physics::BodyId bodyId() const;
  // Teleports the body when the object moved since the last exchange; keeps
  // the layer in step. Returns false when the body is not in the world.
  bool pushTransform();
  // Writes the body's pose to the object when the body moved (or the object
  // was carried off it by a parent body written just before).
  void pullTransform();

 private:
  physics::PhysicsWorld* world() const;  // null unless the body is in the current world
  physics::PhysicsWorld* synced() const;  // world(), with a moved transform pushed first
  void createBody();
  void destroyBody(bool keepMotion);
  void applyFreeze();
  void refreshLinkPoses(physics::PhysicsWorld& w);

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool continuousCollision_ = false;
  int constraints_ = 0;
  bool comPinned_ = false;
  Vec3 com_;
  FreshOnCopy<BodyLink> link_;
};

}  // namespace zuvo
