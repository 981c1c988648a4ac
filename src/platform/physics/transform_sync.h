#pragma once
// The exchange of poses between objects and the physics world, in the order
// that keeps hierarchies right.
//
// Push (before every step and query): bodies whose object moved are
// teleported; colliders and wheels follow re-parenting, local moves, scale
// and layer changes. Only entries whose object or an ancestor was written
// since the last push are looked at (transform change stamps), so static
// scenery costs nothing; when no transform was written anywhere a push is
// O(1). Pull (after the step): body poses are written to their objects,
// parents before children, so a body under another body ends where physics
// put it.
//
// The lists are the module's; entries that no longer resolve are skipped.
// Cost: one stamp check per entry when anything moved, the pose exchange for
// the moved ones; a sort of the bodies by depth on pull. The buffers are
// kept, so steady-state exchanges allocate nothing.
#include <cstdint>
#include <vector>

#include "platform/core/handle.h"

namespace zuvo {

class Rigidbody;
class Collider;
class WheelCollider;

class TransformSync {
 public:
  void push(const std::vector<Ref<Rigidbody>>& bodies, const std::vector<Ref<Collider>>& colliders,
            const std::vector<Ref<WheelCollider>>& wheels);
  void pull(const std::vector<Ref<Rigidbody>>& bodies);

 private:
  struct PullEntry {
    int depth;
    uint32_t order;  // place in the module's list: ties keep it
    Rigidbody* body;
  };
  uint64_t pushedThrough_ = 0;  // Transform::changeCount() when the last push began
  std::vector<Ref<WheelCollider>> wheelSnapshot_;
  std::vector<PullEntry> pullOrder_;
};

}  // namespace zuvo
