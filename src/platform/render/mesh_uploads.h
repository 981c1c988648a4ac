#pragma once
// The render module's copies of component meshes in its RenderResources:
// one resource per mesh asset, refreshed when the asset's version moved and
// released once the asset is gone (nobody holds it any more). Lookups are
// O(log n) in the number of distinct meshes; sweep() is O(n).
#include <cstdint>
#include <map>
#include <memory>

#include "platform/render/mesh_asset.h"
#include "platform/render/render_resources.h"

namespace zuvo {

class MeshUploads {
 public:
  explicit MeshUploads(render::RenderResources& resources) : resources_(resources) {}

  // The resource drawing `asset`, created or refreshed as needed.
  render::MeshHandle handleFor(const MeshAssetPtr& asset);
  // Releases the resources of assets that no longer exist.
  void sweep();
  size_t size() const { return entries_.size(); }
  const render::RenderResources& resources() const { return resources_; }

 private:
  struct Entry {
    std::weak_ptr<const MeshAsset> asset;
    render::MeshHandle handle;
    uint64_t version = 0;
  };
  render::RenderResources& resources_;
  std::map<uint64_t, Entry> entries_;  // by asset id
};

}  // namespace zuvo
