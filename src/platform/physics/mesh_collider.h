#pragma once
// A collider made of triangles given in the object's local space (scaled by
// the object's lossy scale). Static, non-convex meshes keep their triangles
// (back faces are ignored by rays); convex ones, and any mesh on a body,
// collide as the convex hull of their vertices. Until a mesh is set the
// collider is not in the world. See collider.h.
//
// The mesh comes from a MeshFilter on the same object when the collider
// wakes without one, or from code (setMesh); the triangles are copied, so a
// later change of the filter's mesh needs another setMesh.
//
// Scene fields: convex (false), and those of every collider.
#include <cstdint>
#include <vector>

#include "platform/physics/collider.h"

namespace zuvo {

class MeshCollider : public Collider {
 public:
  static void describe(TypeBuilder<MeshCollider>& b);

  void Awake() override;

  bool convex() const { return convex_; }
  void setConvex(bool convex);
  // Three indices per triangle, front faces (v1 - v0) x (v2 - v0). A bad mesh
  // (an index out of range, a count not a multiple of 3, a non-finite vertex)
  // is logged and the previous mesh kept.
  void setMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices);
  void clearMesh();
  const std::vector<Vec3>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }

 protected:
  bool buildShape(physics::ColliderDesc& out, Vec3 scale) const override;

 private:
  bool convex_ = false;
  std::vector<Vec3> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace zuvo
