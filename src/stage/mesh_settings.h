#pragma once
// Holds a run-time mesh (a tyre-mark segment) for its object's MeshFilter:
// UpdateMeshSettings replaces the mesh's vertices, triangles and texture
// points in place and recomputes its normals, so a mesh of the same size is
// rewritten without allocating.
#include <span>

#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class MeshSettings : public Component {
 public:
  static void describe(TypeBuilder<MeshSettings>& b);

  void UpdateMeshSettings(std::span<const Vec3> vertices, std::span<const int> triangles, std::span<const Vec2> uvs);
};

}  // namespace zuvo
