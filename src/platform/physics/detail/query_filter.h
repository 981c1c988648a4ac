#pragma once
// Shared rules for ray and overlap queries: which collision objects and which
// colliders a QueryFilter admits, and whether a point lies inside a convex
// collider (a ray starting there ignores it). Internal: includes Bullet.
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "platform/physics/physics_types.h"

namespace zuvo::physics::detail {

struct ColliderRec;

// Broadphase test: could this object hold a collider the filter admits?
bool mayAdmit(const btCollisionObject* o, const QueryFilter& filter);
// Exact test for one collider.
bool admits(const ColliderRec& c, const QueryFilter& filter);
// True when `point` is strictly inside the convex collider placed at `pose`; false for meshes.
bool isInside(const ColliderRec& c, const btTransform& pose, const btVector3& point);

}  // namespace zuvo::physics::detail
