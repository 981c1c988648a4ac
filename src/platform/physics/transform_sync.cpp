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

void TransformSync::push(const std::vector<Ref<Rigidbody>>& bodies, const std::vector<Ref<Collider>>& colliders,
                         const std::vector<Ref<WheelCollider>>& wheels) {
  const uint64_t since = pushedThrough_;
  const uint64_t now = Transform::changeCount();
  if (now == since) return;  // nothing was written anywhere
  // Writes made while pushing (none today) get newer stamps and count next time.
  pushedThrough_ = now;
  auto moved = [since](const Component& c) { return c.transform().hierarchyChange() > since; };
  for (const Ref<Rigidbody>& r : bodies)
    if (Rigidbody* b = resolveKnown(r); b && moved(*b)) b->pushTransform();
  for (const Ref<Collider>& r : colliders) {
    Collider* c = resolveKnown(r);
    if (c && moved(*c) && c->isActiveAndEnabled()) c->syncPlacement();
  }
  // A wheel may move to another body here, which edits the module's list. A
  // wheel whose body left the world looks for a new one.
  wheelSnapshot_.assign(wheels.begin(), wheels.end());
  for (const Ref<WheelCollider>& r : wheelSnapshot_)
    if (WheelCollider* w = resolveKnown(r); w && (moved(*w) || !w->inWorld())) w->syncPlacement();
}

void TransformSync::pull(const std::vector<Ref<Rigidbody>>& bodies) {
  pullOrder_.clear();
  for (const Ref<Rigidbody>& r : bodies)
    if (Rigidbody* b = resolveKnown(r)) pullOrder_.push_back({depthOf(b->transform()), uint32_t(pullOrder_.size()), b});
  // A total order, so a plain sort (which needs no buffer) keeps the list order among equals.
  std::sort(pullOrder_.begin(), pullOrder_.end(), [](const PullEntry& a, const PullEntry& b) {
    return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
  });
  for (const PullEntry& e : pullOrder_) e.body->pullTransform();
}

}  // namespace zuvo
