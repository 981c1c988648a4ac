/*
 * Derives poses and identity numbers from the transform hierarchy, keeping scale apart from
 * position and rotation so that it can be applied to collider sizes and offsets.
 */
#include "platform/physics/object_pose.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace zuvo {

namespace {
Vec3 absolute(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
}  // namespace

ScaledPose worldPoseOf(const Transform& t) {
  return {{t.position(), t.rotation()}, absolute(t.lossyScale())};
}

ScaledPose poseUnder(const Transform& ancestor, const Transform& t) {
  ScaledPose out;
  out.scale = absolute(t.lossyScale());
  // The ancestor itself sits at the origin of its own frame, so the default pose stands and only
  // the scale is filled in.
  if (&t == &ancestor) return out;
  // Walk up, carrying t's origin and rotation into each parent's space.
  Vec3 position = t.localPosition();
  Quat rotation = t.localRotation();
  const Transform* p = t.parent();
  while (p && p != &ancestor) {
    // Without rotation, local x 1 under a parent at x 3 with scale 2 gives 3 + 2 * 1 = 5; an
    // ancestor scale of 2 then makes it 10.
    position = p->localPosition() + p->localRotation() * Scale(p->localScale(), position);
    rotation = p->localRotation() * rotation;
    p = p->parent();
  }
  // The ancestor's frame is unscaled: its own scale applies to what lies below.
  out.pose.position = p ? Scale(absolute(ancestor.lossyScale()), position) : position;
  out.pose.rotation = rotation;
  return out;
}

Pose offsetPose(const ScaledPose& pose, Vec3 localOffset) {
  if (localOffset == Vec3{}) return pose.pose;
  // The offset is scaled before it is rotated, because the scale belongs to the object's own axes.
  return {pose.pose.position + pose.pose.rotation * Scale(pose.scale, localOffset), pose.pose.rotation};
}

// Starts at the parent, so a root object yields the starting value. Generations are mixed in with
// the indices to tell a reused slot from its former owner.
uint64_t parentChainKey(const Transform& t) {
  // FNV-1a over the slots of the parents, nearest first.
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](uint32_t v) {
    for (int i = 0; i < 4; ++i) {
      h ^= (v >> (8 * i)) & 0xFFu;
      h *= 1099511628211ull;
    }
  };
  for (const Transform* p = t.parent(); p; p = p->parent()) {
    const SlotId s = p->gameObject().slot();
    mix(s.index);
    mix(s.generation);
  }
  return h;
}

bool inDoomedTree(const Transform& t) {
  for (const Transform* p = &t; p; p = p->parent())
    if (p->gameObject().isDoomed()) return true;
  return false;
}

// Generation goes in the high half and index in the low: generation 3, index 5 gives 3 * 2^32 + 5.
uint64_t packSlot(SlotId id) { return id.empty() ? 0 : (uint64_t(id.generation) << 32) | id.index; }

SlotId unpackSlot(uint64_t data) { return SlotId{uint32_t(data & 0xFFFFFFFFu), uint32_t(data >> 32)}; }

}  // namespace zuvo
