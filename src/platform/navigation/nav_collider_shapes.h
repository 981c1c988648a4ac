#pragma once
// A collider's surface as bake input: world-space triangles wound outward,
// posed the way physics poses the collider (the object's world pose, the
// absolute lossy scale baked into sizes and into the centre offset).
// Spheres and capsules become 12-sided polyhedra; a mesh collider gives its
// own triangles (without indices: the box around its points).
#include "platform/navigation/nav_geometry.h"

namespace zuvo {
class Collider;
}

namespace zuvo::nav {

// Appends the collider's triangles, each flagged `walkable`. False, with
// nothing added, for a mesh collider without a mesh, an empty shape or a
// collider type it does not know.
bool appendColliderTriangles(const Collider& collider, bool walkable, Geometry& out);

}  // namespace zuvo::nav
