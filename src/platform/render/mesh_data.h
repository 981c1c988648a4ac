#pragma once
// CPU-side triangle meshes: what primitives, composite models, text and
// tyre marks produce and what the renderer uploads. Positions in metres,
// left-handed; front faces wind clockwise seen from outside, so the face
// normal is (v1 - v0) x (v2 - v0). A value type: copying copies the arrays.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/vector.h"
#include "platform/render/render_matrix.h"

namespace zuvo::render {

struct MeshData {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;      // one per position, or empty (treated as up)
  std::vector<Vec2> uvs;          // one per position, or empty (treated as 0,0)
  std::vector<Color> colors;      // one per position, or empty (treated as white)
  std::vector<uint32_t> indices;  // three per triangle

  size_t vertexCount() const { return positions.size(); }
  size_t triangleCount() const { return indices.size() / 3; }
  bool empty() const { return positions.empty() || indices.size() < 3; }
  void clear();

  // Smooth normals: each vertex gets the normalised sum of the face normals
  // (v1 - v0) x (v2 - v0) of the triangles using it (area weighted). O(n).
  void recomputeNormals();
  // Bounds of the positions; an empty mesh gives a zero box at the origin.
  Bounds computeBounds() const;
  // Appends `other` moved by `transform` (normals by its inverse transpose).
  // Colours: `other`'s own, or `tint` when it has none.
  void append(const MeshData& other, const Matrix4& transform = Matrix4::identity(),
              Color tint = Color::white());

  // Empty string when consistent; otherwise what is wrong (index out of range,
  // attribute count mismatch, index count not a multiple of 3, non-finite value).
  std::string validate() const;
};

}  // namespace zuvo::render
