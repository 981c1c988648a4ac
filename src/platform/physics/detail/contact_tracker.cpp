/*
 * Builds the list of collider pairs touching in the current step and merges it with the list of
 * the step before, so that each pair comes out as entered, staying or left. collect() fills now_
 * through recordFor() and addPoint(), sorts it, walks it side by side with touching_ and then
 * swaps the two. touching_ is therefore the state that lasts between calls, and now_ is scratch.
 */
#include "platform/physics/detail/contact_tracker.h"

#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "platform/physics/detail/bullet_convert.h"
#include "platform/physics/detail/records.h"

namespace zuvo::physics::detail {
namespace {

// No contact point enters into this, so a body has one velocity wherever it is touched. A collider
// without a body counts as at rest.
Vec3 velocityOf(const ColliderRec& c) { return c.owner ? c.owner->preStepVelocity : Vec3{}; }

void addPoint(ContactRecord& r, const ContactPoint& p) {
  if (r.pointCount < ContactRecord::kMaxPoints) {
    r.points[size_t(r.pointCount++)] = p;
    return;
  }
  // Full: keep the deepest points.
  int worst = 0;
  for (int i = 1; i < r.pointCount; ++i)
    if (r.points[size_t(i)].separation > r.points[size_t(worst)].separation) worst = i;
  // A smaller separation is deeper. If the shallowest point of a full record is at 0.0, a new
  // point at -0.02 replaces it and one at 0.01 is dropped.
  if (p.separation < r.points[size_t(worst)].separation) r.points[size_t(worst)] = p;
}

}  // namespace

ContactRecord& ContactTracker::recordFor(const Key& key, bool& fresh) {
  // Few pairs touch at once: a scan beats a tree, and needs no allocation.
  for (auto& [k, r] : now_)
    if (k == key) {
      fresh = false;
      return r;
    }
  fresh = true;
  now_.emplace_back(key, ContactRecord{});
  // The reference points into now_, so the next call that appends may invalidate it.
  return now_.back().second;
}

void ContactTracker::collect(btDispatcher& dispatcher, std::vector<ContactRecord>& out) {
  now_.clear();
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
      // Either collider can be Bullet's body 0. Ordering by serial gives a pair one key: serials 7
      // and 3 always make 3 side A.
      const bool swap = c1->serial < c0->serial;
      const ColliderRec& a = swap ? *c1 : *c0;
      const ColliderRec& b = swap ? *c0 : *c1;
      const bool trigger = a.desc.trigger || b.desc.trigger;
      // A pair whose trigger state changes gets a different key, so it is reported as an exit and
      // an enter, not as a stay.
      const Key key{!trigger, a.serial, b.serial};
      bool fresh = false;
      ContactRecord& r = recordFor(key, fresh);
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

  // Keys are unique, so the order is total.
  std::sort(now_.begin(), now_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  out.clear();
  auto prev = touching_.begin();
  auto cur = now_.begin();
  while (prev != touching_.end() || cur != now_.end()) {
    // With keys 3 and 5 before and 5 and 8 now, the walk emits exit 3, stay 5, enter 8. Both lists
    // must be sorted for this.
    if (cur == now_.end() || (prev != touching_.end() && prev->first < cur->first)) {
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
  touching_.swap(now_);  // both keep their storage
}

}  // namespace zuvo::physics::detail
