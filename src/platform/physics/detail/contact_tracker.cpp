/*
 * Compares the collider pairs touching after this step with those kept from the step before and
 * reports how each pair changed. collect() fills a sorted map from Bullet's manifolds, with
 * addPoint() limiting the points per pair, then merges it with touching_ and stores it there for
 * the next call. Each result therefore depends on the previous call, and changes from a step that
 * is not collected show up in the next one.
 */
#include "platform/physics/detail/contact_tracker.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "platform/physics/detail/bullet_convert.h"
#include "platform/physics/detail/records.h"

namespace zuvo::physics::detail {
namespace {

Vec3 velocityOf(const ColliderRec& c) { return c.owner ? c.owner->preStepVelocity : Vec3{}; }

// Separation is negative when shapes overlap, so the largest value marks the shallowest point. In
// a full record whose largest separation is 0.002, a new point at -0.03 takes that slot.
void addPoint(ContactRecord& r, const ContactPoint& p) {
  if (r.pointCount < ContactRecord::kMaxPoints) {
    r.points[size_t(r.pointCount++)] = p;
    return;
  }
  // Full: keep the deepest points.
  int worst = 0;
  for (int i = 1; i < r.pointCount; ++i)
    if (r.points[size_t(i)].separation > r.points[size_t(worst)].separation) worst = i;
  if (p.separation < r.points[size_t(worst)].separation) r.points[size_t(worst)] = p;
}

}  // namespace

void ContactTracker::collect(btDispatcher& dispatcher, std::vector<ContactRecord>& out) {
  std::map<Key, ContactRecord> now;
  const int manifolds = dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    const btCollisionObject* o0 = manifold->getBody0();
    const btCollisionObject* o1 = manifold->getBody1();
    for (int i = 0; i < manifold->getNumContacts(); ++i) {
      const btManifoldPoint& pt = manifold->getContactPoint(i);
      if (pt.getDistance() > kTouchDistance) continue;
      const ColliderRec* c0 = colliderAt(o0, pt.m_index0);
      const ColliderRec* c1 = colliderAt(o1, pt.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      // Bullet may report a pair in either order, so the lower serial is made A. Serials 7 and 3
      // give the key (3, 7) whichever one is body 0.
      const bool swap = c1->serial < c0->serial;
      const ColliderRec& a = swap ? *c1 : *c0;
      const ColliderRec& b = swap ? *c0 : *c1;
      const bool trigger = a.desc.trigger || b.desc.trigger;
      const Key key{!trigger, a.serial, b.serial};
      auto [it, fresh] = now.try_emplace(key);
      ContactRecord& r = it->second;
      if (fresh) {
        r.trigger = trigger;
        r.colliderA = a.id;
        r.colliderB = b.id;
        r.bodyA = a.owner ? a.owner->id : BodyId{};
        r.bodyB = b.owner ? b.owner->id : BodyId{};
        r.colliderUserDataA = a.desc.userData;
        r.colliderUserDataB = b.desc.userData;
        r.bodyUserDataA = a.owner ? a.owner->userData : 0;
        r.bodyUserDataB = b.owner ? b.owner->userData : 0;
        r.relativeVelocity = velocityOf(a) - velocityOf(b);
      }
      if (trigger) continue;
      // Bullet's normal points from B's surface toward its body 0.
      const btVector3 n = swap ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB;
      ContactPoint p;
      p.point = toVec((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * btScalar(0.5));
      p.normal = toVec(n);
      p.separation = float(pt.getDistance());
      addPoint(r, p);
    }
  }

  out.clear();
  auto prev = touching_.begin();
  auto cur = now.begin();
  // Both maps sort by Key, so one pass finds the differences. Solid pairs (3,7) and (4,9) before,
  // then (4,9) and (5,6) now, give Exit, Stay, Enter.
  while (prev != touching_.end() || cur != now.end()) {
    if (cur == now.end() || (prev != touching_.end() && prev->first < cur->first)) {
      ContactRecord exit = prev->second;
      exit.phase = ContactPhase::Exit;
      exit.pointCount = 0;
      out.push_back(exit);
      ++prev;
    } else if (prev == touching_.end() || cur->first < prev->first) {
      cur->second.phase = ContactPhase::Enter;
      out.push_back(cur->second);
      ++cur;
    } else {
      cur->second.phase = ContactPhase::Stay;
      out.push_back(cur->second);
      ++prev;
      ++cur;
    }
  }
  // Must follow the loop, which still reads touching_. Exit records are not kept, so each is
  // reported once.
  touching_ = std::move(now);
}

}  // namespace zuvo::physics::detail
