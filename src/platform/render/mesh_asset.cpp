#include "platform/render/mesh_asset.h"

namespace zuvo {

std::shared_ptr<MeshAsset> makeMeshAsset(render::MeshData data) {
  static uint64_t nextId = 0;  // creation order, so runs repeat exactly
  auto asset = std::make_shared<MeshAsset>();
  asset->data = std::move(data);
  asset->id = ++nextId;
  return asset;
}

}  // namespace zuvo
