#pragma once
// Which collision objects a probe overlaps, for overlap queries. The same
// walk as btCollisionWorld::contactTest (broadphase boxes, then each
// candidate's collision algorithm), but through a dispatcher of its own whose
// convex pairs stop once the shapes' cores overlap instead of searching the
// penetration depth (EPA): a yes/no query never reads the depth, and that
// search was most of an overlap's cost. Contacts at a distance <= 0 count,
// as with contactTest. Internal: includes Bullet.
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace zuvo::physics::detail {

class OverlapSink {
 public:
  virtual ~OverlapSink() = default;
  // Broadphase test: is `object` worth a narrowphase test?
  virtual bool wants(const btCollisionObject& object) = 0;
  // The probe touches `object` (at compound child `childIndex`, or -1); may come more than once.
  virtual void touched(const btCollisionObject& object, int childIndex) = 0;
};

void overlapTest(const btCollisionWorld& world, const btCollisionObject& probe, OverlapSink& sink);

}  // namespace zuvo::physics::detail
