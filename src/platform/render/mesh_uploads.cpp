/*
 * Each entry holds its asset by weak pointer, so the cache never keeps a mesh alive; sweep() has
 * to be called to free the copies left behind.
 */
#include "platform/render/mesh_uploads.h"

namespace zuvo {

render::MeshHandle MeshUploads::handleFor(const MeshAssetPtr& asset) {
  if (!asset) return {};
  auto [it, added] = entries_.try_emplace(asset->id);
  Entry& e = it->second;
  if (added) {
    e.asset = asset;
    e.handle = resources_.createMesh(asset->data);
    e.version = asset->version;
  } else if (e.version != asset->version) {
    resources_.setMesh(e.handle, asset->data);
    e.version = asset->version;
  }
  return e.handle;
}

void MeshUploads::sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.asset.expired()) {
      resources_.destroyMesh(it->second.handle);
      // erase() returns the next entry, so the loop never steps from a removed one.
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace zuvo
