/*
 * Holds a checked copy of a triangle mesh and turns it into a collider shape on demand. A mesh
 * arrives through setMesh, from code or from Awake, and an accepted change calls shapeChanged;
 * buildShape scales the vertices and picks hull or triangles. An empty vertex list stands for no
 * mesh throughout.
 */
#include "platform/physics/mesh_collider.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/physics/component_checks.h"
#include "platform/render/mesh_filter.h"

namespace zuvo {

namespace checks = physics_checks;

void MeshCollider::describe(TypeBuilder<MeshCollider>& b) {
  b.name("MeshCollider").inherit<Collider>().field("convex", &MeshCollider::convex_);
}

void MeshCollider::Awake() {
  // A mesh set from code before waking wins over the filter's.
  if (!vertices_.empty()) return;
  const MeshFilter* filter = getComponent<MeshFilter>();
  if (!filter) return;
  const render::MeshData* mesh = filter->meshData();
  if (!mesh || mesh->empty()) {
    checks::warn(*this, "the MeshFilter beside it has no mesh; nothing to collide with");
    return;
  }
  setMesh(mesh->positions, mesh->indices);
}

void MeshCollider::setConvex(bool convex) {
  if (convex == convex_) return;
  convex_ = convex;
  // Without a mesh there is no shape to rebuild; the stored flag is read once one arrives.
  if (!vertices_.empty()) shapeChanged();
}

void MeshCollider::setMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices) {
  // All checks run before the members are assigned, so a rejected mesh leaves the old one whole.
  // With 4 vertices the highest valid index is 3.
  if (indices.size() % 3 != 0) {
    checks::warn(*this, "setMesh: " + std::to_string(indices.size()) + " indices is not whole triangles; mesh ignored");
    return;
  }
  for (uint32_t i : indices) {
    if (i >= vertices.size()) {
      checks::warn(*this, "setMesh: index " + std::to_string(i) + " is past the " + std::to_string(vertices.size()) +
                              " vertices; mesh ignored");
      return;
    }
  }
  for (Vec3 v : vertices) {
    if (!checks::isFinite(v)) {
      checks::warn(*this, "setMesh: a vertex is not finite; mesh ignored");
      return;
    }
  }
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  shapeChanged();
}

void MeshCollider::clearMesh() {
  if (vertices_.empty()) return;
  vertices_.clear();
  indices_.clear();
  shapeChanged();
}

bool MeshCollider::buildShape(physics::ColliderDesc& out, Vec3 scale) const {
  if (vertices_.empty()) return false;
  std::vector<Vec3> points;
  points.reserve(vertices_.size());
  for (Vec3 v : vertices_) points.push_back(Scale(v, scale));
  // Vertices without indices form no triangles, so they become a hull even when convex is off.
  if (convex_ || indices_.empty()) {
    out.type = physics::ShapeType::ConvexHull;
    out.points = std::move(points);
  } else {
    out.type = physics::ShapeType::TriangleMesh;
    out.points = std::move(points);
    out.indices = indices_;
  }
  return true;
}

}  // namespace zuvo
