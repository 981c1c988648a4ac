#pragma once
// What a physics component remembers about its part in the physics world:
// the backend handle, the module that made it, and the poses last exchanged
// with the world (so only real changes are pushed). A copied component (a
// template instance, a clone) starts unlinked and builds its own.
#include <cstdint>

#include "platform/core/handle.h"
#include "platform/physics/object_pose.h"
#include "platform/physics/physics_ids.h"

namespace zuvo {

namespace physics {
class PhysicsWorld;
}
class Rigidbody;

// Wraps a link so that copies start empty.
template <class T>
struct FreshOnCopy : T {
  FreshOnCopy() = default;
  FreshOnCopy(const FreshOnCopy&) : T() {}
  FreshOnCopy& operator=(const FreshOnCopy&) = delete;
  void reset() { static_cast<T&>(*this) = T{}; }
};

struct BodyLink {
  physics::BodyId id;
  uint64_t module = 0;  // serial of the module whose world holds the body
  Pose transformPose;   // the object's world pose when last exchanged
  Pose bodyPose;        // the body's pose when last exchanged
  int layer = 0;
  // Motion kept while the body is out of the world, restored when it returns.
  Vec3 keptVelocity, keptAngularVelocity;
};

struct ColliderLink {
  physics::ColliderId id;
  uint64_t module = 0;
  Ref<Rigidbody> body;     // the body the collider is part of, or none (static)
  physics::BodyId bodyId;  // that body's handle when attached
  Pose pose;               // relative to the body, or world when static
  Vec3 scale{1, 1, 1};
  uint64_t chain = 0;      // parentChainKey when attached
  int layer = 0;
};

struct WheelLink {
  physics::WheelId id;
  uint64_t module = 0;
  Ref<Rigidbody> body;
  physics::BodyId bodyId;
  Vec3 centre;  // body-local, as last given to the world
  uint64_t chain = 0;
};

struct JointLink {
  physics::JointId id;
  uint64_t module = 0;
  physics::BodyId body, connected;  // the bodies it was made between
};

}  // namespace zuvo
