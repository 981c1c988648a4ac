/*
 * Builds the bake input by passing each collider through the enabled, trigger and static tests,
 * then appending its triangles to one shared buffer, flagged by layer.
 */
#include "platform/navigation/nav_scene_geometry.h"

#include "platform/core/engine.h"
#include "platform/navigation/nav_collider_shapes.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace zuvo::nav {

bool isStaticCollider(const Collider& collider) {
  // The walk starts at the collider's own object and climbs to the root, so a body on a distant
  // parent still counts.
  for (const Transform* t = &collider.transform(); t; t = t->parent())
    for (const auto& c : t->gameObject().components())
      if (!c->isDoomed() && c->enabled() && dynamic_cast<const Rigidbody*>(c.get())) return false;
  return true;
}

SceneGeometry gatherSceneGeometry(const Engine& engine, uint32_t walkableLayers) {
  SceneGeometry out;
  for (const Collider* c : engine.findObjectsOfType<Collider>()) {
    if (!c->enabled() || c->isTrigger() || !isStaticCollider(*c)) continue;
    const int layer = c->gameObject().layer();
    // The range test comes first because shifting by a negative amount or by 32 or more is
    // undefined.
    const bool walkable = layer >= 0 && layer < 32 && (walkableLayers & (1u << layer)) != 0;
    const size_t before = out.geometry.triangleCount();
    if (!appendColliderTriangles(*c, walkable, out.geometry)) continue;
    if (walkable) {
      ++out.walkableColliders;
      out.walkableTriangles += static_cast<int>(out.geometry.triangleCount() - before);
    } else {
      ++out.blockingColliders;
    }
  }
  return out;
}

}  // namespace zuvo::nav
