/*
 * Decides whether two Bullet objects may form a pair. Bullet asks through needBroadphaseCollision,
 * which unwraps the proxies for shouldPair; that reduces each object to a Side and tests body
 * kinds, then the layer matrix, then the ignore lists. Changing the matrix does not touch pairs
 * that already exist.
 */
#include "platform/physics/detail/collision_filter.h"

#include <algorithm>

#include "platform/physics/detail/records.h"

namespace zuvo::physics::detail {
namespace {

struct Side {
  const BodyRec* body = nullptr;         // the body the object moves with
  const ColliderRec* collider = nullptr; // own-object collider (static or trigger)
  bool trigger = false;
};

Side sideOf(const btCollisionObject* o) {
  Side s;
  if (const BodyRec* b = bodyOf(o)) {
    s.body = b;
  } else if (const ColliderRec* c = ownColliderOf(o)) {
    s.collider = c;
    s.body = c->owner;
    s.trigger = c->desc.trigger;
  }
  return s;
}

bool ignores(const ColliderRec* c, const ColliderRec* other) {
  // Needs ignored to be sorted by id, so any code that adds to the list must insert in order.
  return std::binary_search(c->ignored.begin(), c->ignored.end(), other->id);
}

// True when any collider of side a ignores any collider of side b.
bool ignoredBetween(const Side& a, const Side& b) {
  // Visits the one collider or all solid children of the body and stops at the first hit. Without
  // a collider the body must be set, which shouldPair has checked.
  auto forEachCollider = [](const Side& s, auto&& f) {
    if (s.collider) return f(s.collider);
    for (const ColliderRec* c : s.body->children)
      if (f(c)) return true;
    return false;
  };
  return forEachCollider(a, [&](const ColliderRec* ca) {
    // Looking only at side a's lists is enough because ignore entries are mutual.
    if (ca->ignored.empty()) return false;
    return forEachCollider(b, [&](const ColliderRec* cb) { return ignores(ca, cb); });
  });
}

}  // namespace

// With all bits set, every layer collides with every other until told otherwise.
CollisionFilter::CollisionFilter() { rows_.fill(0xFFFFFFFFu); }

void CollisionFilter::setLayersCollide(int a, int b, bool collide) {
  // Both rows are written to keep the matrix symmetric: for layers 2 and 5, bit 5 of row 2 and bit
  // 2 of row 5. Layers must be within 0..31.
  const uint32_t bitB = 1u << b, bitA = 1u << a;
  if (collide) {
    rows_[size_t(a)] |= bitB;
    rows_[size_t(b)] |= bitA;
  } else {
    rows_[size_t(a)] &= ~bitB;
    rows_[size_t(b)] &= ~bitA;
  }
}

int CollisionFilter::pairLayer(const btCollisionObject* o) {
  if (const BodyRec* b = movingBodyOf(o)) return b->layer;
  if (const ColliderRec* c = ownColliderOf(o)) return c->desc.layer;
  return 0;
}

bool CollisionFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  return shouldPair(static_cast<const btCollisionObject*>(proxy0->m_clientObject),
                    static_cast<const btCollisionObject*>(proxy1->m_clientObject));
}

bool CollisionFilter::shouldPair(const btCollisionObject* oa, const btCollisionObject* ob) const {
  const Side a = sideOf(oa), b = sideOf(ob);
  if ((!a.body && !a.collider) || (!b.body && !b.collider)) return false;
  // The null test matters: two static colliders both have a null body but do not belong together.
  if (a.body && a.body == b.body) return false;
  // A body without solid colliders only takes part through its triggers.
  if (!a.collider && a.body->children.empty()) return false;
  if (!b.collider && b.body->children.empty()) return false;
  if (a.trigger || b.trigger) {
    // Any body will do for a trigger pair, kinematic included; a solid pair below needs a dynamic
    // one, so kinematic against static never pairs.
    if (!a.body && !b.body) return false;
  } else {
    const bool aDynamic = a.body && !a.body->kinematic;
    const bool bDynamic = b.body && !b.body->kinematic;
    if (!aDynamic && !bDynamic) return false;
  }
  if (!layersCollide(pairLayer(oa), pairLayer(ob))) return false;
  // Last because it may walk the colliders of both sides, unlike the constant-time tests above.
  return !ignoredBetween(a, b);
}

}  // namespace zuvo::physics::detail
