/*
 * Replaces the contents of a MeshFilter's mesh with the caller's arrays, adding the filter first
 * if the object has none.
 */
#include "stage/mesh_settings.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/mesh_filter.h"

namespace zuvo {

void MeshSettings::describe(TypeBuilder<MeshSettings>& b) { b.name("MeshSettings"); }

void MeshSettings::UpdateMeshSettings(std::span<const Vec3> vertices, std::span<const int> triangles,
                                      std::span<const Vec2> uvs) {
  MeshFilter* filter = getComponent<MeshFilter>();
  if (!filter) filter = gameObject().addComponent<MeshFilter>();
  // Every index is checked before editing starts, so bad input cannot leave the mesh half
  // rewritten.
  for (int index : triangles) {
    if (index < 0 || static_cast<size_t>(index) >= vertices.size()) {
      log::warn("stage", gameObject().name() + ": a triangle names a vertex that is not there; mesh left as it was");
      return;
    }
  }
  render::MeshData& mesh = filter->editMesh();
  mesh.positions.assign(vertices.begin(), vertices.end());
  mesh.indices.resize(triangles.size());
  for (size_t i = 0; i < triangles.size(); ++i) mesh.indices[i] = static_cast<uint32_t>(triangles[i]);
  mesh.uvs.assign(uvs.begin(), uvs.end());
  // Keeps one texture point per vertex: extra ones are cut and absent ones filled with default
  // values.
  mesh.uvs.resize(mesh.positions.size());
  mesh.colors.clear();
  mesh.recomputeNormals();
  // Comes last, once positions, indices and normals agree.
  filter->markMeshChanged();
}

}  // namespace zuvo
