#pragma once
// Bake input from the scene: the static colliders of live objects active in
// the hierarchy, persistent ones included. A collider counts when it is
// enabled, not a trigger, and no enabled Rigidbody sits on its object or
// above it (those move, so they are not part of the stage). Colliders on a
// walkable layer give floor triangles; all others only block.
//
// The body test reads the components, not the physics world, so it gives the
// same answer before the scene's objects have woken and without physics.
#include <cstdint>

#include "platform/navigation/nav_geometry.h"

namespace zuvo {
class Collider;
class Engine;
}  // namespace zuvo

namespace zuvo::nav {

struct SceneGeometry {
  Geometry geometry;
  int walkableColliders = 0;
  int blockingColliders = 0;
  int walkableTriangles = 0;
};

// True when the collider belongs to no enabled Rigidbody.
bool isStaticCollider(const Collider& collider);

// `walkableLayers`: bit n = layer n. Creation order, so the same scene gives
// the same bytes (and the same bake hash) every time.
SceneGeometry gatherSceneGeometry(const Engine& engine, uint32_t walkableLayers);

}  // namespace zuvo::nav
