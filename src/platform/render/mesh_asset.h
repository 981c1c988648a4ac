#pragma once
// A mesh as the component layer holds it: CPU data in object-local space, an
// id that tells meshes apart (upload caches key on it) and a version that
// moves on every edit so the GPU copy follows once per frame. Library meshes
// (primitives, models, sprite cards) are shared read-only by every filter that
// asks for the same shape; a mesh set or edited from code belongs to one owner.
#include <cstdint>
#include <memory>

#include "platform/render/mesh_data.h"

namespace zuvo {

struct MeshAsset {
  render::MeshData data;
  uint64_t id = 0;
  uint64_t version = 1;
};

using MeshAssetPtr = std::shared_ptr<const MeshAsset>;

// A new asset with an id no other asset in this process has.
std::shared_ptr<MeshAsset> makeMeshAsset(render::MeshData data);

}  // namespace zuvo
