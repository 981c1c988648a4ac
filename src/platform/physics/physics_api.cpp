/*
 * Answers game code's physics questions by translating both ways between components and the
 * world's handles and user data. A query takes the current module through synced(), which first
 * pushes moved transforms, asks the world, and then resolves each hit's user data to a component,
 * dropping hits that give none or one being destroyed. The queries share the count of open batches
 * and skip the push while it is above zero. The calls that set or read collision filters work on
 * handles and layer numbers, so they use the module without a push.
 */
#include "platform/physics/physics_api.h"

#include <limits>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/object_pose.h"
#include "platform/physics/physics_module.h"
#include "platform/physics/rigidbody.h"

namespace zuvo::Physics {

namespace {

// A count and not a flag, so batches can nest: with two open, closing the inner one leaves 1 and
// queries still skip their push.
int openBatches = 0;

// The module with its transforms pushed, or null.
PhysicsModule* synced() {
  PhysicsModule* m = PhysicsModule::current();
  if (m && openBatches == 0) m->syncTransforms();
  return m;
}

// The cast is unchecked, so T must match the component whose handle was packed: collider data is
// read as Collider, body data as Rigidbody. Data of 0 gives null without a lookup.
template <class T>
T* resolveData(uint64_t data) {
  return data ? static_cast<T*>(detail::resolveComponent(unpackSlot(data))) : nullptr;
}

// Null for colliders the object model does not know (made on the world directly).
std::optional<RaycastHit> toHit(const physics::RayHit& h) {
  Collider* c = resolveData<Collider>(h.userData);
  if (!c || c->isDoomed()) return std::nullopt;
  RaycastHit out;
  out.point = h.point;
  out.normal = h.normal;
  out.distance = h.distance;
  out.collider = c;
  out.rigidbody = resolveData<Rigidbody>(h.bodyUserData);
  out.gameObject = &c->gameObject();
  return out;
}

// An endless ray reaches as far as the world does.
float reach(float maxDistance) {
  // Infinity times a zero direction component would be NaN, so the largest finite float is used
  // instead. Other values pass through unchanged.
  return maxDistance == std::numeric_limits<float>::infinity() ? std::numeric_limits<float>::max() : maxDistance;
}

physics::QueryFilter filterOf(uint32_t mask, TriggerRule triggers) {
  physics::QueryFilter f;
  f.layerMask = mask;
  f.triggers = triggers;
  return f;
}

}  // namespace

QueryBatch::QueryBatch() {
  // Only the outermost batch pushes. The count goes up even when there is no module, so that the
  // destructor's decrement balances it.
  if (openBatches == 0) {
    if (PhysicsModule* m = PhysicsModule::current()) m->syncTransforms();
  }
  ++openBatches;
}
QueryBatch::~QueryBatch() { --openBatches; }

namespace {

bool validLayer(int layer, const char* call) {
  if (layer >= 0 && layer < physics::kLayerCount) return true;
  log::warn("physics", std::string(call) + ": layer " + std::to_string(layer) + " is not 0..31; ignored");
  return false;
}

}  // namespace

std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                  TriggerRule triggers) {
  PhysicsModule* m = synced();
  if (!m) return std::nullopt;
  const physics::QueryFilter filter = filterOf(layerMask, triggers);
  const auto closest = m->world().raycast(origin, direction, reach(maxDistance), filter);
  if (!closest) return std::nullopt;
  // Usually the single closest hit is enough. The full list is asked for only when that hit
  // resolves to no usable component: with an unknown collider at 2 m and a known one at 5 m, the
  // hit at 5 m is returned.
  if (auto hit = toHit(*closest)) return hit;
  // The closest is a collider outside the object model: look further.
  for (const physics::RayHit& h : m->world().raycastAll(origin, direction, reach(maxDistance), filter))
    if (auto hit = toHit(h)) return hit;
  return std::nullopt;
}

std::vector<RaycastHit> raycastAll(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                   TriggerRule triggers) {
  std::vector<RaycastHit> out;
  PhysicsModule* m = synced();
  if (!m) return out;
  for (const physics::RayHit& h : m->world().raycastAll(origin, direction, reach(maxDistance), filterOf(layerMask, triggers)))
    if (auto hit = toHit(h)) out.push_back(*hit);
  return out;
}

std::vector<Collider*> overlapSphere(Vec3 centre, float radius, uint32_t layerMask, TriggerRule triggers) {
  std::vector<Collider*> out;
  overlapSphere(centre, radius, out, layerMask, triggers);
  return out;
}

void overlapSphere(Vec3 centre, float radius, std::vector<Collider*>& out, uint32_t layerMask, TriggerRule triggers) {
  // Cleared before the module check, so a caller who reuses the vector never reads the previous
  // query's colliders when there is no module.
  out.clear();
  PhysicsModule* m = synced();
  if (!m) return;
  static std::vector<physics::OverlapHit> hits;  // kept storage; queries never nest
  m->world().overlapSphere(centre, radius, filterOf(layerMask, triggers), hits);
  for (const physics::OverlapHit& h : hits) {
    Collider* c = resolveData<Collider>(h.userData);
    if (c && !c->isDoomed()) out.push_back(c);
  }
}

bool checkBox(Vec3 centre, Vec3 halfExtents, Quat rotation, uint32_t layerMask, TriggerRule triggers,
              const Rigidbody* skip, ColliderVeto veto) {
  PhysicsModule* m = synced();
  if (!m) return false;
  physics::OverlapVeto worldVeto;
  // This is the address of a parameter, good only until checkBox returns. The lambda below
  // captures nothing and reaches the caller's veto through it.
  worldVeto.context = &veto;
  // Colliders the object model does not know (or that are going) are passed over.
  worldVeto.rejects = [](const physics::OverlapHit& hit, const void* context) {
    const Collider* c = resolveData<Collider>(hit.userData);
    if (!c || c->isDoomed()) return true;
    const auto& v = *static_cast<const ColliderVeto*>(context);
    // A default ColliderVeto has a null function, so every live collider then counts as touching.
    return v.rejects && v.rejects(*c, v.context);
  };
  // With no body to skip this is the null handle, whose generation 0 belongs to no body.
  const physics::BodyId skipBody = skip ? skip->bodyId() : physics::BodyId{};
  return m->world().anyOverlapBox(centre, halfExtents, rotation, filterOf(layerMask, triggers), skipBody, worldVeto);
}

void ignoreCollision(Collider* a, Collider* b, bool ignore) {
  PhysicsModule* m = PhysicsModule::current();
  if (!m) return;
  if (!a || !b || a->colliderId().isNull() || b->colliderId().isNull()) {
    log::warn("physics", "ignoreCollision: both colliders must be in the world; ignored");
    return;
  }
  m->world().setIgnoreCollision(a->colliderId(), b->colliderId(), ignore);
}

void ignoreLayerCollision(int layerA, int layerB, bool ignore) {
  PhysicsModule* m = PhysicsModule::current();
  // The module is tested first, so without one nothing is logged, and a bad layerA stops the check
  // before layerB, giving one warning per call.
  if (!m || !validLayer(layerA, "ignoreLayerCollision") || !validLayer(layerB, "ignoreLayerCollision")) return;
  // The world keeps whether two layers collide, the opposite of the argument: ignore = true is
  // passed on as false.
  m->world().setLayerCollision(layerA, layerB, !ignore);
}

bool getIgnoreLayerCollision(int layerA, int layerB) {
  PhysicsModule* m = PhysicsModule::current();
  // False is also the answer without a module or for a bad layer, so it does not prove that the
  // two layers collide.
  if (!m || !validLayer(layerA, "getIgnoreLayerCollision") || !validLayer(layerB, "getIgnoreLayerCollision"))
    return false;
  return !m->world().layersCollide(layerA, layerB);
}

std::vector<physics::DebugLine> debugLines() {
  PhysicsModule* m = synced();
  return m ? m->world().debugLines() : std::vector<physics::DebugLine>{};
}

}  // namespace zuvo::Physics
