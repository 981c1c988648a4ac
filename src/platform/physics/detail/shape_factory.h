#pragma once
// Builds the Bullet shape for a collider description. Internal: includes Bullet.
// The returned holder owns the shape and, for triangle meshes, the vertex and
// index arrays the BVH points into, so they live exactly as long as the shape.
// Cost: O(points) for hulls, O(n log n) BVH build for meshes; done once per
// collider (again only when it moves between static and a body).
#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "platform/physics/physics_types.h"

namespace zuvo::physics::detail {

struct ShapeData {
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
  std::vector<btScalar> vertices;  // x, y, z per vertex
  std::vector<int> indices;        // three per triangle
  ShapeType builtAs = ShapeType::Box;
  bool convex = true;
  Vec3 localCentre;   // centre of the shape in the collider frame
  float volume = 0;   // approximate, for the automatic centre of mass
};

// `onBody`: triangle meshes become convex hulls of their vertices. Invalid
// sizes and geometry are logged and replaced by a small default shape.
ShapeData buildShape(const ColliderDesc& desc, bool onBody);

}  // namespace zuvo::physics::detail
