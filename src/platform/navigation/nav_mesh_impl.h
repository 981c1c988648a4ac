#pragma once
// Private to src/platform/navigation: what a NavMesh holds. Shared by
// nav_mesh.cpp (building, queries) and nav_obstacles.cpp (carving).
#include <deque>
#include <memory>
#include <vector>

#include "platform/navigation/nav_detour_internal.h"
#include "platform/navigation/nav_mesh.h"

namespace zuvo::nav {

namespace detail {
struct MeshFree {
  void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
};
struct TileCacheFree {
  void operator()(dtTileCache* p) const { dtFreeTileCache(p); }
};
struct QueryFree {
  void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
};

struct ObstacleSlot {
  uint32_t generation = 1;
  bool alive = false;
  bool isBox = true;
  BoxObstacle box;
  CylinderObstacle cylinder;
  dtObstacleRef ref = 0;  // carved (or being carved) by the tile cache; 0 while waiting
  bool queued = false;    // waiting in pendingAdds
};

// Tile-cache obstacles: our 512 slots plus room for removals still in flight.
constexpr int kTileCacheObstacles = kMaxObstacles * 2;
}  // namespace detail

struct NavMesh::Impl {
  BakeSettings settings;
  TileGrid grid;
  uint64_t hash = 0;
  bool baked = false;
  bool fromCache = false;

  detail::CopyCompressor compressor;
  detail::FlagPolygons flagPolygons;
  dtTileCacheAlloc tileAlloc;
  std::unique_ptr<dtNavMesh, detail::MeshFree> mesh;
  std::unique_ptr<dtTileCache, detail::TileCacheFree> cache;
  std::unique_ptr<dtNavMeshQuery, detail::QueryFree> query;
  dtQueryFilter filter = detail::walkFilter();

  std::vector<detail::ObstacleSlot> slots;
  std::vector<uint32_t> freeSlots;  // used from the back
  std::deque<ObstacleId> pendingAdds;
  std::deque<dtObstacleRef> pendingRemoves;
  bool cacheBusy = false;  // requests sent, tiles not yet all rebuilt
  bool slotsFullLogged = false;

  detail::ObstacleSlot* slot(ObstacleId id);
  void initObstacleSlots(uint32_t firstGeneration);
};

}  // namespace zuvo::nav
