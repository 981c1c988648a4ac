/*
 * Applies a query's filter to colliders and tests points against a single collider's shape.
 * mayAdmit() is the coarse check on a whole Bullet object and runs admits() on the colliders
 * behind it. A body that passes still needs admits() on the child that was hit, because one
 * accepted child is enough. isInside() is independent of the filter.
 */
#include "platform/physics/detail/query_filter.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "platform/physics/detail/records.h"

namespace zuvo::physics::detail {

bool admits(const ColliderRec& c, const QueryFilter& filter) {
  if (!c.desc.enabled) return false;
  if (c.desc.trigger && filter.triggers == TriggerRule::Ignore) return false;
  // The shift relies on the layer being 0 to 31.
  return (filter.layerMask >> c.desc.layer) & 1u;
}

bool mayAdmit(const btCollisionObject* o, const QueryFilter& filter) {
  if (const ColliderRec* c = ownColliderOf(o)) return admits(*c, filter);
  if (const BodyRec* b = bodyOf(o)) {
    for (const ColliderRec* c : b->children)
      if (admits(*c, filter)) return true;
  }
  return false;
}

bool isInside(const ColliderRec& c, const btTransform& pose, const btVector3& point) {
  const btCollisionShape* shape = c.shape.shape.get();
  // invXform() assumes a pure rotation and translation, so the pose must carry no scale.
  const btVector3 p = pose.invXform(point);
  switch (shape->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
      const btVector3 h = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
      return std::fabs(p.x()) < h.x() && std::fabs(p.y()) < h.y() && std::fabs(p.z()) < h.z();
    }
    case SPHERE_SHAPE_PROXYTYPE: {
      const btScalar r = static_cast<const btSphereShape*>(shape)->getRadius();
      return p.length2() < r * r;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto* cap = static_cast<const btCapsuleShape*>(shape);
      const int axis = cap->getUpAxis();
      const btScalar half = cap->getHalfHeight();
      btVector3 q = p;
      q[axis] = std::clamp(p[axis], -half, half);
      return (p - q).length2() < cap->getRadius() * cap->getRadius();
    }
    default:
      break;
  }
  // Guards the cast below: a triangle mesh is not a btConvexShape.
  if (!shape->isConvex()) return false;
  // GJK takes the world-space point and the pose, not p. A distance of exactly 0 counts as
  // outside.
  btGjkEpaSolver2::sResults results;
  const btScalar d =
      btGjkEpaSolver2::SignedDistance(point, 0, static_cast<const btConvexShape*>(shape), pose, results);
  return d < 0;
}

}  // namespace zuvo::physics::detail
