// PhysicsWorld: construction, stepping, gravity and pair filtering.
#include "platform/physics/physics_world.h"

#include <algorithm>

#include "platform/physics/detail/bullet_convert.h"
#include "platform/physics/detail/validate.h"
#include "platform/physics/detail/world_impl.h"

namespace zuvo::physics {

using namespace detail;

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<WorldImpl>()) {}
// Defaulted here because unique_ptr needs the complete WorldImpl to delete it, and the header only
// declares that type.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::setGravity(Vec3 g) {
  WorldImpl& w = *impl_;
  const Vec3 next = checkedVector(g, "setGravity");
  // Also needed for sleeping: the module sets gravity every step, and waking all dynamic bodies
  // each time would never let them rest.
  if (next == w.gravity) return;  // cheap to call every step
  w.gravity = next;
  w.world->setGravity(toBt(w.gravity));
  // Bullet keeps gravity per rigid body, so each one is updated as well. Sleeping bodies are not
  // simulated and would ignore the change until woken.
  w.bodies.forEach([&](BodyRec& b) {
    w.applyGravity(b);
    if (!b.kinematic) b.rigid->activate(true);
  });
}

Vec3 PhysicsWorld::gravity() const { return impl_->gravity; }

void PhysicsWorld::setStepLength(float seconds) {
  impl_->stepLength = checkedPositive(seconds, impl_->stepLength, "setStepLength");
}

float PhysicsWorld::stepLength() const { return impl_->stepLength; }

void PhysicsWorld::step() {
  WorldImpl& w = *impl_;
  // Read once so the work before the step and Bullet use the same length. With zero substeps
  // Bullet takes dt as one step and carries no remainder over.
  const float dt = w.stepLength;
  w.beforeStep(dt);
  // Exactly one internal step of dt; no interpolation.
  w.world->stepSimulation(dt, 0, dt);
  w.afterStep();
}

uint64_t PhysicsWorld::stepCount() const { return impl_->steps; }

void PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) {
    warn("setLayerCollision: layers must be 0..31");
    return;
  }
  if (impl_->filter.layersCollide(a, b) == collide) return;
  impl_->filter.setLayersCollide(a, b, collide);
  impl_->refreshAllPairs();
}

void PhysicsWorld::setLayerCollisionMatrix(const std::array<uint32_t, kLayerCount>& rows) {
  bool changed = false;
  for (int a = 0; a < kLayerCount; ++a)
    for (int b = a; b < kLayerCount; ++b) {
      // Starting b at a visits each unordered pair once, a layer with itself included. If rows[3]
      // has bit 5 but rows[5] lacks bit 3, layers 3 and 5 do not collide.
      const bool collide = ((rows[size_t(a)] >> b) & 1u) && ((rows[size_t(b)] >> a) & 1u);
      if (impl_->filter.layersCollide(a, b) == collide) continue;
      impl_->filter.setLayersCollide(a, b, collide);
      changed = true;
    }
  // One refresh covers the whole matrix, and an identical matrix costs none.
  if (changed) impl_->refreshAllPairs();
}

bool PhysicsWorld::layersCollide(int a, int b) const {
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return false;
  return impl_->filter.layersCollide(a, b);
}

void PhysicsWorld::setIgnoreCollision(ColliderId a, ColliderId b, bool ignore) {
  WorldImpl& w = *impl_;
  ColliderRec* ca = w.colliders.get(a);
  ColliderRec* cb = w.colliders.get(b);
  if (!ca || !cb || ca == cb) return;
  auto update = [ignore](std::vector<ColliderId>& list, ColliderId other) {
    // The list stays sorted by slot, then generation, so lower_bound gives both the match and the
    // insertion point, and isIgnoringCollision can use a binary search.
    auto it = std::lower_bound(list.begin(), list.end(), other);
    const bool present = it != list.end() && *it == other;
    if (ignore && !present) list.insert(it, other);
    if (!ignore && present) list.erase(it);
  };
  // Checking a's list alone is enough, because both lists are updated together below.
  if (isIgnoringCollision(a, b) == ignore) return;
  update(ca->ignored, b);
  update(cb->ignored, a);
  w.refreshPairsOf(*ca);
  w.refreshPairsOf(*cb);
}

bool PhysicsWorld::isIgnoringCollision(ColliderId a, ColliderId b) const {
  const ColliderRec* ca = impl_->colliders.get(a);
  // Both handles must be live, so an entry left for a destroyed collider does not count.
  if (!ca || !impl_->colliders.get(b)) return false;
  return std::binary_search(ca->ignored.begin(), ca->ignored.end(), b);
}

const std::vector<ContactRecord>& PhysicsWorld::contacts() const { return impl_->records; }

}  // namespace zuvo::physics
