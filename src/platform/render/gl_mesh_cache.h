#pragma once
// GPU copies of the meshes in RenderResources: one vertex array per mesh
// with interleaved position, normal, uv and colour (48 bytes a vertex) and
// 32-bit indices, plus a stream mesh refilled for each particle, line or
// debug-line draw. Needs a current GL context for its whole life.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/render_resources.h"

namespace zuvo::render {

// Floats per instance: a 4x4 world matrix and 4 parameters.
inline constexpr int kInstanceFloats = 20;

class GlMeshCache {
 public:
  struct GpuMesh {
    unsigned int vao = 0, vbo = 0, ibo = 0;
    int indexCount = 0;
    uint32_t generation = 0;
    uint64_t version = 0;
  };

  GlMeshCache() = default;
  ~GlMeshCache();
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;

  // Uploads each mesh whose version moved since the last sync and frees the
  // buffers of destroyed ones; returns the number of uploads.
  int sync(const RenderResources& resources);
  // Null for a stale handle or a mesh that failed validation.
  const GpuMesh* find(MeshHandle h) const;

  // Replaces the stream mesh's contents (orphaning the old buffers).
  void uploadStream(const MeshData& mesh);
  const GpuMesh& stream() const { return stream_; }

  // With a mesh's vertex array bound: points attributes 4-8 at the instance
  // at byteOffset in `instanceBuffer`.
  static void pointInstanceAttributes(unsigned int instanceBuffer, size_t byteOffset);

 private:
  void create(GpuMesh& m);
  static void upload(GpuMesh& m, const MeshData& data, bool streaming);
  void release(GpuMesh& m);
  std::vector<GpuMesh> meshes_;  // by slot
  GpuMesh stream_;
};

}  // namespace zuvo::render
