#pragma once
// The store of meshes and textures every renderer draws from. It owns the
// CPU copies; each change bumps a version, and a GPU backend uploads a
// resource at most once per frame when its version moved (dynamic meshes such
// as tyre marks are edited freely between frames). Lookups are O(1); bounds
// and validation are recomputed lazily, once per version. Not thread-safe.
// Lives as long as the renderers that read it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/mesh_data.h"
#include "platform/render/render_handles.h"
#include "platform/render/texture.h"

namespace zuvo::render {

class RenderResources {
 public:
  // A mesh that fails validation is stored but drawn as nothing (error line).
  MeshHandle createMesh(MeshData data);
  // Replaces the contents; false (and a warning) for a stale handle.
  bool setMesh(MeshHandle h, MeshData&& data);
  // Copies into the mesh's storage (kept: a mesh of a steady size reallocates nothing).
  bool setMesh(MeshHandle h, const MeshData& data);
  // In-place editing: change the returned data, then call markMeshChanged.
  MeshData* editMesh(MeshHandle h);
  void markMeshChanged(MeshHandle h);
  const MeshData* mesh(MeshHandle h) const;  // null for a stale handle
  void destroyMesh(MeshHandle h);

  struct MeshInfo {
    Bounds bounds;
    uint32_t triangles = 0;
    bool drawable = false;  // valid and not empty
  };
  // Bounds and validity of the current version; a stale handle gives an undrawable mesh.
  const MeshInfo& meshInfo(MeshHandle h) const;

  TextureHandle createTexture(Texture texture);
  bool setTexture(TextureHandle h, Texture texture);
  Texture* editTexture(TextureHandle h);
  void markTextureChanged(TextureHandle h);
  const Texture* texture(TextureHandle h) const;
  void destroyTexture(TextureHandle h);

  // For GPU backends: walk the slots and compare generation and version.
  struct SlotState {
    uint32_t generation = 0;  // 0 when the slot is free
    uint64_t version = 0;
  };
  size_t meshSlotCount() const { return meshes_.size(); }
  SlotState meshSlot(size_t slot) const;
  size_t textureSlotCount() const { return textures_.size(); }
  SlotState textureSlot(size_t slot) const;
  uint64_t textureVersion(TextureHandle h) const;  // 0 for a stale handle

  size_t liveMeshCount() const;

 private:
  struct MeshSlot {
    MeshData data;
    uint32_t generation = 0;
    bool alive = false;
    uint64_t version = 0;
    mutable uint64_t infoVersion = ~0ull;
    mutable MeshInfo info;
  };
  struct TextureSlot {
    Texture data;
    uint32_t generation = 0;
    bool alive = false;
    uint64_t version = 0;
  };
  MeshSlot* findMesh(MeshHandle h);
  const MeshSlot* findMesh(MeshHandle h) const;
  TextureSlot* findTexture(TextureHandle h);
  const TextureSlot* findTexture(TextureHandle h) const;

  std::vector<MeshSlot> meshes_;
  std::vector<uint32_t> freeMeshes_;
  std::vector<TextureSlot> textures_;
  std::vector<uint32_t> freeTextures_;
  uint64_t nextVersion_ = 1;
};

}  // namespace zuvo::render
