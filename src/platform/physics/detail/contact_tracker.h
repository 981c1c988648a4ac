#pragma once
// Turns Bullet's contact manifolds into enter / stay / exit records per
// collider pair. After each step: walk every manifold, keep points at distance
// <= kTouchDistance, group them by the (compound child) colliders on each side,
// and diff against the previous step. Records come out sorted: triggers first,
// then by the colliders' creation order. The tracker copies what it needs, so
// a pair whose collider was removed still yields a proper exit. Cost: linear
// in manifold points times touching pairs (few) plus a sort; no allocation
// once the lists have grown. Internal: includes Bullet.
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>

#include "platform/physics/physics_types.h"

namespace zuvo::physics::detail {

class ContactTracker {
 public:
  // Replaces `out` with the records of the step that just ran.
  void collect(btDispatcher& dispatcher, std::vector<ContactRecord>& out);
  // Current pairs with their points (normals toward A), for the debug view.
  template <class F>
  void forEachTouching(F&& f) const {
    for (const auto& [key, rec] : touching_) f(rec);
  }
  void clear() { touching_.clear(); }

 private:
  struct Key {
    bool solid;  // false sorts first: triggers lead
    uint64_t serialA, serialB;
    auto operator<=>(const Key&) const = default;
  };
  ContactRecord& recordFor(const Key& key, bool& fresh);

  // Sorted by key; `now_` is the step being collected (both kept between steps).
  std::vector<std::pair<Key, ContactRecord>> touching_, now_;
};

}  // namespace zuvo::physics::detail
