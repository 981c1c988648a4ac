#pragma once
// The exchange of poses between objects and the physics world, in the order
// that keeps hierarchies right.
//
// Push (before every step and query): bodies whose object moved are
// teleported; colliders and wheels follow re-parenting, local moves, scale
// and layer changes. Pull (after the step): body poses are written to their
// objects, parents before children, so a body under another body ends where
// physics put it.
//
// The lists are the module's; entries that no longer resolve are skipped.
// Cost: one pose read and compare per entry; a sort of the bodies by depth
// on pull.
#include <vector>

#include "platform/core/handle.h"

namespace zuvo {

class Rigidbody;
class Collider;
class WheelCollider;

void pushTransforms(const std::vector<Ref<Rigidbody>>& bodies, const std::vector<Ref<Collider>>& colliders,
                    const std::vector<Ref<WheelCollider>>& wheels);
void pullTransforms(const std::vector<Ref<Rigidbody>>& bodies);

}  // namespace zuvo
