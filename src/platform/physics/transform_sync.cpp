/*
 * Walks the module's component lists and runs their pose exchange with the physics world.
 * pushTransforms handles bodies before colliders and wheels, so those are placed once the bodies
 * have taken their objects' new poses. pullTransforms gathers the bodies that still resolve and
 * writes them back in order of depth.
 */
#include "platform/physics/transform_sync.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace zuvo {

namespace {
// The lists hold only components of their own type: no dynamic cast needed.
template <class T>
T* resolveKnown(const Ref<T>& ref) {
  return static_cast<T*>(detail::resolveComponent(ref.id()));
}

// Counts the ancestors: 0 for a root object, 2 for a grandchild.
int depthOf(const Transform& t) {
  int depth = 0;
  for (const Transform* p = t.parent(); p; p = p->parent()) ++depth;
  return depth;
}
}  // namespace

void pushTransforms(const std::vector<Ref<Rigidbody>>& bodies, const std::vector<Ref<Collider>>& colliders,
                    const std::vector<Ref<WheelCollider>>& wheels) {
  for (const Ref<Rigidbody>& r : bodies)
    if (Rigidbody* b = resolveKnown(r)) b->pushTransform();
  for (const Ref<Collider>& r : colliders) {
    Collider* c = resolveKnown(r);
    // Unlike the other two loops, this one checks for disabled colliders itself.
    if (c && c->isActiveAndEnabled()) c->syncPlacement();
  }
  // A wheel may move to another body here, which edits the module's list.
  const std::vector<Ref<WheelCollider>> snapshot = wheels;
  for (const Ref<WheelCollider>& r : snapshot)
    if (WheelCollider* w = resolveKnown(r)) w->syncPlacement();
}

void pullTransforms(const std::vector<Ref<Rigidbody>>& bodies) {
  struct Entry {
    int depth;
    Rigidbody* body;
  };
  std::vector<Entry> order;
  order.reserve(bodies.size());
  for (const Ref<Rigidbody>& r : bodies)
    if (Rigidbody* b = resolveKnown(r)) order.push_back({depthOf(b->transform()), b});
  // A parent has a smaller depth than its children, so it is written first; the stable sort keeps
  // list order among equal depths.
  std::stable_sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) { return a.depth < b.depth; });
  for (const Entry& e : order) e.body->pullTransform();
}

}  // namespace zuvo
