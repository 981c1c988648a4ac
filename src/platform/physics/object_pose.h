#pragma once
// Pose helpers between the object hierarchy and the physics world: world
// poses, poses relative to a body's object, and the id of an object's parent
// chain. Bodies are unscaled: an object's lossy scale is baked into collider
// sizes and offsets instead. Cost: one walk up the parents per call.
#include <cstdint>

#include "platform/core/handle.h"
#include "platform/math/vector.h"

namespace zuvo {

class Transform;

struct Pose {
  Vec3 position;
  Quat rotation;
  constexpr bool operator==(const Pose&) const = default;
};

// A pose plus the lossy scale of the object it came from.
struct ScaledPose {
  Pose pose;
  Vec3 scale{1, 1, 1};
  constexpr bool operator==(const ScaledPose&) const = default;
};

// The object's world pose and lossy scale, as the transform reports them.
ScaledPose worldPoseOf(const Transform& t);

// The pose of `t` in the unscaled frame of `ancestor` (t itself or one of its
// parents), composed from the local poses in between. It stays bit-identical
// while only the ancestor moves, so comparing it detects real changes.
ScaledPose poseUnder(const Transform& ancestor, const Transform& t);

// Places a local offset (in the object's scaled space) into `pose`.
Pose offsetPose(const ScaledPose& pose, Vec3 localOffset);

// A number naming the object's chain of parents; it changes when the object
// or any ancestor is re-parented.
uint64_t parentChainKey(const Transform& t);

// True when the object or one of its ancestors is being destroyed.
bool inDoomedTree(const Transform& t);

// Packs a component's handle into physics user data and back (0 = none).
uint64_t packSlot(SlotId id);
SlotId unpackSlot(uint64_t data);

}  // namespace zuvo
