// PhysicsWorld: ray casts and sphere overlaps. Poses written since the last
// step are already in Bullet (writes update bounds at once), so queries see them.
#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/physics/detail/bullet_convert.h"
#include "platform/physics/detail/query_filter.h"
#include "platform/physics/detail/validate.h"
#include "platform/physics/detail/world_impl.h"
#include "platform/physics/physics_world.h"

namespace zuvo::physics {

using namespace detail;

namespace {

// Collects ray hits under a filter; keeps only the closest unless `all`.
class RayCollector : public btCollisionWorld::RayResultCallback {
 public:
  // The world and filter are kept by reference, so a collector is meant to live only for the one
  // query that builds it.
  RayCollector(const WorldImpl& world, const QueryFilter& filter, const btVector3& from, const btVector3& to,
               bool all)
      : world_(world), filter_(filter), from_(from), to_(to), all_(all) {
    // GJK casts are exact on rounded shapes; they may report fraction 0 for a
    // ray starting inside, which the origin test below drops.
    m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces | btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }

  // Bullet asks this before the exact ray test. It judges the whole object; colliders inside a
  // compound are told apart only once a hit arrives.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return mayAdmit(static_cast<const btCollisionObject*>(proxy->m_clientObject), filter_);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // For a compound Bullet passes the child's index in m_triangleIndex, which is how the hit is
    // traced back to one collider. Without shape info the part is -1.
    const int part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    const ColliderRec* c = colliderAt(r.m_collisionObject, part);
    // Returning the fraction unchanged makes Bullet act as if this hit never happened, so a
    // rejected collider does not hide those behind it.
    if (!c || !admits(*c, filter_)) return m_closestHitFraction;
    // Bullet may report a hit at the origin for a ray that starts inside; such a collider is skipped.
    if (c->shape.convex && isInside(*c, world_.colliderWorldPose(*c), from_)) return m_closestHitFraction;
    // Depending on the shape, Bullet gives the normal in world space or in the object's own space;
    // the latter is rotated by the object's pose.
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // A near-zero normal is left as it is, since dividing by its length would give NaN.
    if (n.length2() > SIMD_EPSILON) n.normalize();
    RayHit hit;
    hit.point = toVec(from_.lerp(to_, r.m_hitFraction));
    hit.normal = toVec(n);
    // The fraction runs from 0 to 1 along the segment: 0.2 on a 50 m ray is a distance of 10 m.
    hit.distance = float(r.m_hitFraction * (to_ - from_).length());
    hit.collider = c->id;
    hit.layer = c->desc.layer;
    hit.userData = c->desc.userData;
    if (c->owner) {
      hit.body = c->owner->id;
      hit.bodyUserData = c->owner->userData;
    }
    if (all_) {
      hits.push_back({hit, c->serial});
      return m_closestHitFraction;  // stays 1: keep looking
    }
    // Lowering the fraction shortens the ray for the rest of the test, so Bullet reports only
    // nearer hits from here on and the last one stored is the closest.
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    closest = Entry{hit, c->serial};
    return r.m_hitFraction;
  }

  struct Entry {
    RayHit hit;
    // Settles the order of hits at equal distance.
    uint64_t serial;
  };
  std::vector<Entry> hits;        // with `all`
  std::optional<Entry> closest;   // without: no allocation per ray

 private:
  const WorldImpl& world_;
  const QueryFilter& filter_;
  btVector3 from_, to_;
  bool all_;
};

// Gathers the distinct colliders that touch the probe. Contacts arrive point by point and in no
// useful order, so duplicates are dropped here and overlapSphere sorts the result.
class OverlapCollector : public btCollisionWorld::ContactResultCallback {
 public:
  OverlapCollector(const btCollisionObject& probe, const QueryFilter& filter) : probe_(probe), filter_(filter) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return mayAdmit(static_cast<const btCollisionObject*>(proxy->m_clientObject), filter_);
  }

  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // Bullet may also report points that are still slightly apart; those do not count as an
    // overlap.
    if (cp.getDistance() > 0) return 0;
    // The probe can be on either side of the pair, so both the other object and its child index
    // must be taken from the opposite side.
    const bool probeFirst = w0->getCollisionObject() == &probe_;
    const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
    const ColliderRec* c = colliderAt(other, probeFirst ? index1 : index0);
    // One collider can produce several contact points, for example a mesh touched on many
    // triangles, but it is listed once.
    if (c && admits(*c, filter_) && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return 0;
  }

  std::vector<const ColliderRec*> found;

 private:
  const btCollisionObject& probe_;
  const QueryFilter& filter_;
};

// Turns a ray into a segment for Bullet. False means there is nothing to cast: non-finite input
// logs a warning, while a zero direction or a distance of zero or less is turned down quietly.
bool rayInput(Vec3 origin, Vec3 direction, float maxDistance, btVector3& from, btVector3& to) {
  if (!isFinite(origin) || !isFinite(direction) || !std::isfinite(maxDistance)) {
    warn("raycast: origin, direction or distance is not finite");
    return false;
  }
  const float length = direction.magnitude();
  if (length < 1e-12f || maxDistance <= 0) return false;
  from = toBt(origin);
  // Dividing by the length makes the segment maxDistance long whatever the direction's scale:
  // direction (0, 0, 2) with distance 10 is scaled by 5 and ends 10 m away. Longer distances are
  // cut to 1e7 m, so a huge finite value still works.
  to = toBt(origin + direction * (std::min(maxDistance, 1e7f) / length));
  return true;
}

}  // namespace

std::optional<RayHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                            QueryFilter filter) const {
  btVector3 from, to;
  if (!rayInput(origin, direction, maxDistance, from, to)) return std::nullopt;
  // In closest mode the hit is held in an optional, so the collector's vector stays empty and
  // allocates nothing.
  RayCollector collector(*impl_, filter, from, to, false);
  impl_->world->rayTest(from, to, collector);
  if (!collector.closest) return std::nullopt;
  return collector.closest->hit;
}

std::vector<RayHit> PhysicsWorld::raycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                             QueryFilter filter) const {
  btVector3 from, to;
  if (!rayInput(origin, direction, maxDistance, from, to)) return {};
  RayCollector collector(*impl_, filter, from, to, true);
  impl_->world->rayTest(from, to, collector);
  auto& entries = collector.hits;
  // Bullet reports hits in tree order, not by distance. Nearest comes first, and equal distances
  // fall back to the serial so that the order is repeatable.
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    return a.hit.distance != b.hit.distance ? a.hit.distance < b.hit.distance : a.serial < b.serial;
  });
  std::vector<RayHit> out;
  out.reserve(entries.size());
  for (const auto& e : entries) out.push_back(e.hit);
  return out;
}

std::vector<OverlapHit> PhysicsWorld::overlapSphere(Vec3 centre, float radius, QueryFilter filter) const {
  if (!isFinite(centre) || !std::isfinite(radius) || radius < 0) {
    warn("overlapSphere: centre or radius is not valid");
    return {};
  }
  // A radius of zero is valid and acts as a point query with a sphere of 0.0001 m; negative radii
  // were rejected above.
  btSphereShape sphere(std::max(radius, 1e-4f));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(translation(toBt(centre)));
  OverlapCollector collector(probe, filter);
  // The probe is never added to the world; Bullet only borrows it and the sphere for this call, so
  // both can live on the stack.
  impl_->world->contactTest(&probe, collector);
  auto& found = collector.found;
  // Sorting by serial makes the result independent of the order in which the broadphase visits
  // objects.
  std::sort(found.begin(), found.end(), [](const ColliderRec* a, const ColliderRec* b) { return a->serial < b->serial; });
  std::vector<OverlapHit> out;
  out.reserve(found.size());
  for (const ColliderRec* c : found) {
    OverlapHit h;
    h.collider = c->id;
    h.layer = c->desc.layer;
    h.userData = c->desc.userData;
    // A static collider has no owner, so its hit keeps the null body and zero body user data.
    if (c->owner) {
      h.body = c->owner->id;
      h.bodyUserData = c->owner->userData;
    }
    out.push_back(h);
  }
  return out;
}

}  // namespace zuvo::physics
