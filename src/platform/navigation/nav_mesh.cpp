/*
 * Turns baked tile layers into a Detour mesh with its tile cache and query, and answers path and
 * nearest-point questions on it. build() takes the layers from the cache file or a fresh bake, and
 * both ways go through fromTiles(), which checks the settings and grid before assemble() creates
 * the Detour objects. A failure on the way yields null and drops the half-built state. The lookups
 * share the one query held in the Impl.
 */
#include "platform/navigation/nav_mesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>

#include "platform/core/log.h"
#include "platform/navigation/nav_bake_cache.h"
#include "platform/navigation/nav_mesh_impl.h"

namespace zuvo::nav {
namespace {

constexpr const char* kTag = "nav";
// A longer corridor is cut off here, so its last polygon is not the goal's and findPath() reports
// the path as incomplete.
constexpr int kMaxPathPolys = 1024;
constexpr int kMaxStraight = 512;

// Smallest number of bits that can count v values: 1 gives 0, 5 gives 3 and 8 gives 3.
unsigned int log2Ceil(unsigned int v) {
  unsigned int bits = 0;
  while ((1u << bits) < v) ++bits;
  return bits;
}

// Builds the Detour objects and fills them with the layers.
bool assemble(NavMesh::Impl& m, const TileSet& tiles) {
  const auto layerCount = static_cast<unsigned int>(tiles.layers.size());
  // A single layer still gets one bit. With 100 layers this is 7 bits, so 128 tile slots, and 22 -
  // 7 = 15 bits are left for up to 32768 polygons per tile.
  const unsigned int tileBits = std::max(1u, log2Ceil(std::max(1u, layerCount)));
  if (tileBits > static_cast<unsigned int>(kMaxTileBits)) {
    log::error(kTag, "navigation mesh has too many tile layers: " + std::to_string(layerCount));
    return false;
  }
  // Detour packs salt, tile and polygon into 32 bits and wants >= 10 salt bits.
  const unsigned int polyBits = 22 - tileBits;
  const TileGrid& g = tiles.grid;

  dtTileCacheParams tcp;
  std::memset(&tcp, 0, sizeof(tcp));
  tcp.orig[0] = g.boundsMin.x;
  tcp.orig[1] = g.boundsMin.y;
  tcp.orig[2] = g.boundsMin.z;
  tcp.cs = m.settings.cellSize;
  tcp.ch = m.settings.cellHeight;
  tcp.width = g.tileSizeCells;
  tcp.height = g.tileSizeCells;
  tcp.walkableHeight = m.settings.agentHeight;
  tcp.walkableRadius = m.settings.agentRadius;
  tcp.walkableClimb = m.settings.agentMaxClimb;
  tcp.maxSimplificationError = m.settings.maxSimplificationError;
  tcp.maxTiles = 1 << tileBits;
  tcp.maxObstacles = detail::kTileCacheObstacles;
  m.cache.reset(dtAllocTileCache());
  // The cache keeps pointers to these three members, so the Impl must stay at its address and
  // outlive the cache's use of them.
  if (!m.cache || dtStatusFailed(m.cache->init(&tcp, &m.tileAlloc, &m.compressor, &m.flagPolygons))) {
    log::error(kTag, "cannot create the tile cache");
    return false;
  }

  dtNavMeshParams np;
  std::memset(&np, 0, sizeof(np));
  // Origin, tile size and slot count must agree with the tile cache, because tiles built from it
  // are placed in this mesh by the same tile coordinates.
  np.orig[0] = g.boundsMin.x;
  np.orig[1] = g.boundsMin.y;
  np.orig[2] = g.boundsMin.z;
  np.tileWidth = g.tileWorldSize();
  np.tileHeight = g.tileWorldSize();
  np.maxTiles = 1 << tileBits;
  np.maxPolys = 1 << polyBits;
  m.mesh.reset(dtAllocNavMesh());
  if (!m.mesh || dtStatusFailed(m.mesh->init(&np))) {
    log::error(kTag, "cannot create the navigation mesh");
    return false;
  }
  m.query.reset(dtAllocNavMeshQuery());
  // The query holds a plain pointer to the mesh, so replacing the mesh would need a new init.
  if (!m.query || dtStatusFailed(m.query->init(m.mesh.get(), detail::kQueryNodes))) {
    log::error(kTag, "cannot create the navigation query");
    return false;
  }

  for (const auto& layer : tiles.layers) {
    // Checked before the cache gets the bytes, since adding a tile reads the layer's header. One
    // bad layer fails the whole mesh.
    if (std::string bad = layerProblem(layer.data(), layer.size(), g); !bad.empty()) {
      log::error(kTag, "bad navigation layer: " + bad);
      return false;
    }
    // The flag passed to addTile() makes the cache free this block with Detour's allocator, so it
    // must come from dtAlloc. Ownership passes only on success; after a refusal the block is still
    // ours and is freed below.
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(layer.size()), DT_ALLOC_PERM));
    if (!data) return false;
    std::memcpy(data, layer.data(), layer.size());
    if (dtStatusFailed(m.cache->addTile(data, static_cast<int>(layer.size()), DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
      dtFree(data);
      log::error(kTag, "navigation layer rejected (duplicate or out of slots)");
      return false;
    }
  }
  // Runs once all layers are in the cache, as each call builds every layer stacked at that grid
  // position. A position without layers builds nothing and still succeeds.
  for (int tz = 0; tz < g.tilesZ; ++tz)
    for (int tx = 0; tx < g.tilesX; ++tx)
      if (dtStatusFailed(m.cache->buildNavMeshTilesAt(tx, tz, m.mesh.get()))) {
        log::error(kTag, "cannot build navigation tile (" + std::to_string(tx) + ", " + std::to_string(tz) + ")");
        return false;
      }
  return true;
}

// Each mesh starts its obstacle generations elsewhere, so an obstacle id
// kept from an older mesh does not resolve in a newer one.
uint32_t nextGenerationBase() {
  static std::atomic<uint32_t> meshes{0};
  // The mesh count fills the upper 16 bits and the low bit is set, so the base is never 0, the
  // empty generation. The first mesh starts at 1, the second at 65537, and the bases repeat after
  // 65536 meshes.
  return ((meshes.fetch_add(1) & 0xFFFFu) << 16) | 1u;
}

}  // namespace

float PathResult::length() const {
  // Stays 0 with fewer than two corners. Height differences count, as the distances are taken in
  // 3D.
  float sum = 0;
  for (size_t i = 1; i < corners.size(); ++i) sum += Distance(corners[i - 1], corners[i]);
  return sum;
}

NavMesh::NavMesh(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here, where Impl is a complete type, because unique_ptr needs that to delete it.
NavMesh::~NavMesh() = default;

std::unique_ptr<NavMesh> NavMesh::fromTiles(const TileSet& tiles, const BakeSettings& settings) {
  auto impl = std::make_unique<Impl>();
  impl->settings = settings;
  impl->grid = tiles.grid;
  const TileGrid& g = tiles.grid;
  if (std::string why = settingsProblem(settings); !why.empty()) {
    log::error(kTag, "bad navigation settings: " + why);
    return nullptr;
  }
  // The layers are made of cells, so another cell size or tile size would put the floor in the
  // wrong place. The exact float comparison is meant for a value copied unchanged from the bake
  // settings.
  if (g.tileSizeCells != settings.tileSizeCells || g.cellSize != settings.cellSize) {
    log::error(kTag, "navigation layers were baked with other tile settings");
    return nullptr;
  }
  // The product is taken in 64 bits: 70000 x 70000 is 4.9 billion and would overflow an int before
  // the comparison.
  if (g.tilesX < 1 || g.tilesZ < 1 || static_cast<int64_t>(g.tilesX) * g.tilesZ > kMaxLayers ||
      !std::isfinite(g.boundsMin.x) || !std::isfinite(g.boundsMin.y) || !std::isfinite(g.boundsMin.z)) {
    log::error(kTag, "navigation tile grid out of range");
    return nullptr;
  }
  if (!assemble(*impl, tiles)) return nullptr;
  impl->initObstacleSlots(nextGenerationBase());
  // The constructor is private, so make_unique cannot call it.
  return std::unique_ptr<NavMesh>(new NavMesh(std::move(impl)));
}

std::unique_ptr<NavMesh> NavMesh::build(const Geometry& geometry, const BakeSettings& settings,
                                        const std::string& cacheFolder) {
  std::string problem;
  // Planned even when a cache file will be used, because the loader is given this grid to check
  // the file against.
  const std::optional<TileGrid> grid = planTileGrid(geometry, settings, &problem);
  if (!grid) {
    log::error(kTag, "cannot build navigation: " + problem);
    return nullptr;
  }
  // The namespace is spelled out because the plain name would find the member function bakeHash(),
  // which takes no arguments.
  const uint64_t hash = nav::bakeHash(geometry, settings);
  const std::string path =
      cacheFolder.empty() ? std::string() : (std::filesystem::path(cacheFolder) / bakeCacheFileName(hash)).string();

  // Only a file that loads and also assembles returns from this block. Every other outcome falls
  // through to the bake, so a bad cache costs time but does not fail the build. A status other
  // than Loaded or Rejected passes without a log line.
  if (!path.empty()) {
    CacheLoad load = loadBakeCache(path, hash, *grid);
    if (load.status == CacheStatus::Loaded) {
      std::unique_ptr<NavMesh> mesh = fromTiles(*load.tiles, settings);
      if (mesh) {
        mesh->impl_->hash = hash;
        mesh->impl_->fromCache = true;
        return mesh;
      }
      log::warn(kTag, "navigation cache " + path + " did not assemble; rebaking");
    } else if (load.status == CacheStatus::Rejected) {
      log::warn(kTag, "navigation cache " + path + " rejected (" + load.problem + "); rebaking");
    }
  }

  std::optional<TileSet> tiles = bakeTileSet(geometry, settings);
  if (!tiles) return nullptr;
  std::unique_ptr<NavMesh> mesh = fromTiles(*tiles, settings);
  if (!mesh) return nullptr;
  mesh->impl_->hash = hash;
  mesh->impl_->baked = true;
  // Saved only after the layers have assembled, so a bake that cannot become a mesh is not
  // written. The mesh is returned whatever comes of the save.
  if (!path.empty()) saveBakeCache(path, hash, *tiles);
  return mesh;
}

bool NavMesh::baked() const { return impl_->baked; }
bool NavMesh::loadedFromCache() const { return impl_->fromCache; }
uint64_t NavMesh::bakeHash() const { return impl_->hash; }
const TileGrid& NavMesh::grid() const { return impl_->grid; }
const BakeSettings& NavMesh::settings() const { return impl_->settings; }

int NavMesh::tileCount() const {
  const dtNavMesh& mesh = *impl_->mesh;
  int n = 0;
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh.getTile(i);
    // getTile() hands out slots, and an unused slot has no header.
    if (tile && tile->header) ++n;
  }
  return n;
}

int NavMesh::polygonCount() const {
  const dtNavMesh& mesh = *impl_->mesh;
  int n = 0;
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh.getTile(i);
    if (tile && tile->header) n += tile->header->polyCount;
  }
  return n;
}

// Works in three steps: snap both ends to the floor, search a corridor of polygons between them,
// then pull a straight line of corners through it. If either end has no floor within the box, the
// result is empty and not complete.
PathResult NavMesh::findPath(Vec3 from, Vec3 to, Vec3 ext) const {
  PathResult out;
  const Impl& m = *impl_;
  const float start[3] = {from.x, from.y, from.z}, end[3] = {to.x, to.y, to.z};
  const float half[3] = {ext.x, ext.y, ext.z};
  dtPolyRef startRef = 0, endRef = 0;
  float startPos[3], endPos[3];
  if (dtStatusFailed(m.query->findNearestPoly(start, half, &m.filter, &startRef, startPos)) || !startRef) return out;
  if (dtStatusFailed(m.query->findNearestPoly(end, half, &m.filter, &endRef, endPos)) || !endRef) return out;

  std::vector<dtPolyRef> polys(kMaxPathPolys);
  int npolys = 0;
  const dtStatus st =
      m.query->findPath(startRef, endRef, startPos, endPos, &m.filter, polys.data(), &npolys, kMaxPathPolys);
  if (dtStatusFailed(st) || npolys == 0) return out;
  // Both tests are needed: the corridor must end in the goal's polygon, and Detour must not have
  // marked the search as partial.
  out.complete = polys[static_cast<size_t>(npolys - 1)] == endRef && !dtStatusDetail(st, DT_PARTIAL_RESULT);
  float goal[3] = {endPos[0], endPos[1], endPos[2]};
  // When the corridor stops short, the goal is moved to the point of its last polygon closest to
  // the wanted end, so the last corner lies on floor the corridor reaches.
  if (polys[static_cast<size_t>(npolys - 1)] != endRef)
    m.query->closestPointOnPoly(polys[static_cast<size_t>(npolys - 1)], endPos, goal, nullptr);

  std::vector<float> straight(kMaxStraight * 3);
  int nstraight = 0;
  // A failure returns a fresh result rather than out, whose complete flag may already be true
  // although it has no corners.
  if (dtStatusFailed(m.query->findStraightPath(startPos, goal, polys.data(), npolys, straight.data(), nullptr, nullptr,
                                               &nstraight, kMaxStraight)))
    return PathResult{};
  for (int i = 0; i < nstraight; ++i)
    out.corners.push_back({straight[static_cast<size_t>(i) * 3], straight[static_cast<size_t>(i) * 3 + 1],
                           straight[static_cast<size_t>(i) * 3 + 2]});
  return out;
}

std::optional<Vec3> NavMesh::nearestPoint(Vec3 position, Vec3 ext) const {
  const Impl& m = *impl_;
  // The extents are half sizes, so the default of (2, 4, 2) searches a box of 4 x 8 x 4 metres
  // centred on the position.
  const float p[3] = {position.x, position.y, position.z}, half[3] = {ext.x, ext.y, ext.z};
  dtPolyRef ref = 0;
  float nearest[3];
  // Detour can report success without a polygon: that is "nothing here".
  if (dtStatusFailed(m.query->findNearestPoly(p, half, &m.filter, &ref, nearest)) || !ref) return std::nullopt;
  // Read only after the reference check, because the point is not filled in when no polygon was
  // found.
  return Vec3{nearest[0], nearest[1], nearest[2]};
}

namespace detail {
// The pointer is borrowed: the NavMesh still owns the Detour mesh, and the pointer must not be
// used after it is gone.
dtNavMesh* detourMesh(const NavMesh& mesh) { return mesh.impl().mesh.get(); }
}  // namespace detail

}  // namespace zuvo::nav
