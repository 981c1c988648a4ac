#pragma once
// The base of the joint components (FixedJoint, HingeJoint, CharacterJoint):
// ties the Rigidbody on the same object to `connectedBody`, or to the world
// when there is none (or it was destroyed).
//
// - The joint is made once both bodies are in the world (at the next step if
//   one is still missing) and remade when either body is replaced; while the
//   connected body is out of the world (inactive) the joint waits for it.
// - `anchor` and `axis` are in the object's local space; the connected body is
//   held where it is when the joint is made.
// - Changing a setting remakes the joint at the next step.
//
// Scene fields (every joint): connectedBody (a Rigidbody of the same file),
// anchor ([0,0,0]), axis ([1,0,0]), enableCollision (false).
#include "platform/core/component.h"
#include "platform/math/vector.h"
#include "platform/physics/joint_types.h"
#include "platform/physics/physics_link.h"

namespace zuvo {

class Rigidbody;

class Joint : public Component {
 public:
  static void describe(TypeBuilder<Joint>& b);

  void OnEnable() override;
  void OnDisable() override;
  void onDoom() override;

  Rigidbody* connectedBody() const;
  void setConnectedBody(Rigidbody* body);
  Vec3 anchor() const { return anchor_; }
  void setAnchor(Vec3 local);
  Vec3 axis() const { return axis_; }
  void setAxis(Vec3 local);  // not zero
  bool enableCollision() const { return enableCollision_; }
  void setEnableCollision(bool enable);

  // --- For the physics module and tests ------------------------------------------
  bool inWorld() const;
  // Makes, remakes or drops the joint to match the bodies; run before each step.
  void syncJoint();

 protected:
  // The kind and its limits; the base fills bodies, anchor, axis and collision.
  virtual void describeJoint(physics::JointDesc& out) const = 0;
  // Subclasses call this after changing a limit.
  void settingsChanged();

 private:
  physics::PhysicsWorld* world() const;
  void drop();

  Ref<Rigidbody> connectedBody_;
  Vec3 anchor_;
  Vec3 axis_{1, 0, 0};
  bool enableCollision_ = false;
  FreshOnCopy<JointLink> link_;
};

}  // namespace zuvo
