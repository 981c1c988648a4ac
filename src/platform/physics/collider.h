#pragma once
// The base of the collider components (BoxCollider, SphereCollider,
// CapsuleCollider, MeshCollider).
//
// - A collider belongs to the nearest Rigidbody in the world on its own
//   object or above it; with none it is static. Adding, removing, disabling
//   or re-parenting bodies moves it between bodies at once (re-parenting is
//   noticed at the next step or query).
// - It is in the world while its object is active and the component is
//   enabled; otherwise it takes part in nothing (contacts, queries, wheels)
//   but keeps its place in the creation order.
// - Sizes are in the object's local space: the object's lossy scale is baked
//   in (absolute values), and scale changes are picked up at the next step or
//   query. `center` is an offset in the object's local space.
// - Contacts and trigger events go to the collider's object and, when it
//   differs, to the body's object (contact_dispatch.h).
// - Without a PhysicsModule the component is inert.
//
// Scene fields (every collider): isTrigger (false), friction (0.6),
// bounciness (0).
#include <optional>

#include "platform/core/component.h"
#include "platform/math/vector.h"
#include "platform/physics/physics_link.h"
#include "platform/physics/physics_types.h"

namespace zuvo {

class Rigidbody;

// World-space axis-aligned box (physics margins included).
using Bounds = physics::Aabb;

class Collider : public Component {
 public:
  static void describe(TypeBuilder<Collider>& b);

  void OnEnable() override;
  void OnDisable() override;
  void onDoom() override;

  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool trigger);
  float friction() const { return friction_; }
  void setFriction(float friction);  // >= 0; pairs use the mean of both sides
  float bounciness() const { return bounciness_; }
  void setBounciness(float bounce);  // >= 0; likewise
  // Empty (all zero) while the collider is not in the world.
  Bounds bounds() const;
  // The body this collider is part of, or null when static or out of the world.
  // A re-parented collider reports its new body after the next step or query.
  Rigidbody* attachedRigidbody() const;

  // --- For the physics module and tests ------------------------------------------
  bool inWorld() const;
  physics::ColliderId colliderId() const;
  // Brings body, pose, scale and layer up to date with the hierarchy; `rebind`
  // looks for the body again even if the parent chain looks unchanged.
  void syncPlacement(bool rebind = false);

 protected:
  // The shape with the object's `scale` baked in (type and size fields only).
  // False when there is nothing to build yet (a mesh collider without a mesh).
  virtual bool buildShape(physics::ColliderDesc& out, Vec3 scale) const = 0;
  // The shape's centre in the object's local space.
  virtual Vec3 shapeOffset() const { return {}; }
  // Subclasses call this after changing their geometry.
  void shapeChanged();

 private:
  physics::PhysicsWorld* world() const;
  void create();
  // Where the collider sits: the pose (relative to `body`'s object, or world)
  // and the scale, with the shape's local offset applied.
  struct Placement {
    Rigidbody* body = nullptr;
    ScaledPose pose;
  };
  Placement placement() const;
  Pose placedPose(const Placement& p) const;

  bool isTrigger_ = false;
  float friction_ = 0.6f;
  float bounciness_ = 0.0f;
  FreshOnCopy<ColliderLink> link_;
};

// The nearest Rigidbody with a body in the world on `t`'s object or its parents.
Rigidbody* findBodyAbove(const Transform& t);

}  // namespace zuvo
