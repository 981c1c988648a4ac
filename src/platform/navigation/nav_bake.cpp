/*
 * Turns stage triangles into tile-cache layers with Recast and checks stored layers before they
 * are used. planTileGrid validates the input and cuts its bounding box into square tiles;
 * bakeTileSet then marks each triangle as floor, blocking or neither, sorts the triangles into
 * tiles and runs bakeTile on one tile after another. bakeTile takes its triangles through a solid
 * heightfield, filters, a compact heightfield and erosion, and appends the resulting layers to the
 * shared TileSet. layerProblem stands apart from that path and tests bytes against the layout
 * bakeTile writes.
 */
#include "platform/navigation/nav_bake.h"

#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/log.h"
#include "platform/navigation/nav_detour_internal.h"

namespace zuvo::nav {
namespace {

constexpr const char* kTag = "nav";

// Area ids while a tile is voxelised. Recast merges overlapping spans to the
// larger id and its filters turn low unwalkable spans next to floor into
// floor, so blocking geometry carries an id above the floor's: a span that
// touches a blocking surface stays blocking, and after the filters every
// blocking span becomes solid (no floor) whatever its height.
constexpr unsigned char kFloorArea = 1;
constexpr unsigned char kBlockingArea = 2;

// Blocking spans become solid; floor spans get the area the tile cache
// flags as walkable.
void settleAreas(rcHeightfield& hf) {
  // Each cell holds a linked column of spans. Spans that are already RC_NULL_AREA, such as steep
  // slopes or floor the filters rejected, match neither case and stay solid.
  for (int i = 0; i < hf.width * hf.height; ++i)
    for (rcSpan* span = hf.spans[i]; span; span = span->next) {
      if (span->area == kBlockingArea)
        span->area = RC_NULL_AREA;
      else if (span->area == kFloorArea)
        span->area = DT_TILECACHE_WALKABLE_AREA;
    }
}

// Forwards Recast's warnings and errors to the engine log.
class BakeContext final : public rcContext {
 public:
  BakeContext() : rcContext(true) { enableTimer(false); }

 protected:
  void doLog(const rcLogCategory category, const char* msg, const int len) override {
    // The view is bounded by len, and a negative length counts as empty because the cast to size_t
    // would turn it into a huge one.
    const std::string_view text(msg, static_cast<size_t>(len > 0 ? len : 0));
    if (category == RC_LOG_ERROR)
      log::error(kTag, text);
    else if (category == RC_LOG_WARNING)
      log::warn(kTag, text);
  }
};

// Recast objects must go back through Recast's own free functions. These deleters let unique_ptr
// do that on the early returns in bakeTile.
struct HeightfieldFree {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactFree {
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct LayerSetFree {
  void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};

// The header is padded to a multiple of 4 bytes before the cell data starts, so size checks must
// use this and not the bare sizeof.
int headerBytes() { return dtAlign4(sizeof(dtTileCacheLayerHeader)); }

// Converts metres to whole cells, rounding against the agent: height and radius go up, climb goes
// down. With 0.3 m cells a 0.5 m radius becomes 2 cells, and with 0.2 m cell height a 0.5 m climb
// also becomes 2. The cell sizes must be above zero.
rcConfig tileConfig(const BakeSettings& s) {
  rcConfig cfg;
  std::memset(&cfg, 0, sizeof(cfg));
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.maxSlopeDegrees;
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
  cfg.maxSimplificationError = s.maxSimplificationError;
  cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  cfg.tileSize = s.tileSizeCells;
  // The border lets erosion see walls just outside the tile, so neighbouring tiles agree along
  // their shared edge. A radius of 2 cells gives a border of 5, and a 64-cell tile is then
  // voxelised as 74 x 74.
  cfg.borderSize = cfg.walkableRadius + 3;
  cfg.width = cfg.tileSize + cfg.borderSize * 2;
  cfg.height = cfg.tileSize + cfg.borderSize * 2;
  return cfg;
}

struct TriangleBounds {
  float minX, minZ, maxX, maxZ;
};

// Voxelises one tile and appends its layers. False on a Recast failure.
bool bakeTile(BakeContext& ctx, const rcConfig& base, const TileGrid& grid, int tx, int tz,
              const std::vector<float>& verts, const std::vector<int>& tris, const std::vector<unsigned char>& areas,
              TileSet& out) {
  rcConfig cfg = base;
  const float tw = grid.tileWorldSize();
  const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
  // The box is the tile plus its border on the four sides. In height it spans the whole stage, so
  // the voxel heights of different tiles count from the same base.
  cfg.bmin[0] = grid.boundsMin.x + static_cast<float>(tx) * tw - border;
  cfg.bmin[1] = grid.boundsMin.y;
  cfg.bmin[2] = grid.boundsMin.z + static_cast<float>(tz) * tw - border;
  cfg.bmax[0] = grid.boundsMin.x + static_cast<float>(tx + 1) * tw + border;
  cfg.bmax[1] = grid.boundsMax.y;
  cfg.bmax[2] = grid.boundsMin.z + static_cast<float>(tz + 1) * tw + border;

  std::unique_ptr<rcHeightfield, HeightfieldFree> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return false;
  const int nverts = static_cast<int>(verts.size() / 3);
  const int ntris = static_cast<int>(tris.size() / 3);
  // A tile that no triangle reaches skips rasterising and goes on with an empty field.
  if (ntris > 0 &&
      !rcRasterizeTriangles(&ctx, verts.data(), nverts, tris.data(), areas.data(), ntris, *solid, cfg.walkableClimb))
    return false;
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
  // Must come before the compact field is built, since that takes in only spans whose area is not
  // RC_NULL_AREA.
  settleAreas(*solid);

  std::unique_ptr<rcCompactHeightfield, CompactFree> chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) return false;
  // The compact field holds its own copy of what it needs, so the larger solid field can be
  // released early to keep peak memory down.
  solid.reset();
  // Shrinks the floor by the agent's radius, so that a path for a point keeps the agent's body
  // clear of walls and edges.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return false;

  // Splits overlapping floors into separate layers and drops the border cells, leaving layers of
  // tileSize x tileSize.
  std::unique_ptr<rcHeightfieldLayerSet, LayerSetFree> lset(rcAllocHeightfieldLayerSet());
  if (!lset || !rcBuildHeightfieldLayers(&ctx, *chf, cfg.borderSize, cfg.walkableHeight, *lset)) return false;

  if (lset->nlayers > kMaxLayersPerTile)
    log::warn(kTag, "tile (" + std::to_string(tx) + ", " + std::to_string(tz) + ") has " +
                        std::to_string(lset->nlayers) + " storeys; keeping " + std::to_string(kMaxLayersPerTile));
  detail::CopyCompressor comp;
  for (int i = 0; i < lset->nlayers && i < kMaxLayersPerTile; ++i) {
    const rcHeightfieldLayer& layer = lset->layers[i];
    dtTileCacheLayerHeader header;
    std::memset(&header, 0, sizeof(header));
    header.magic = DT_TILECACHE_MAGIC;
    header.version = DT_TILECACHE_VERSION;
    header.tx = tx;
    // Detour calls the second ground axis y where the stage uses z; miny and maxy below are cell
    // rows along z as well.
    header.ty = tz;
    header.tlayer = i;
    dtVcopy(header.bmin, layer.bmin);
    dtVcopy(header.bmax, layer.bmax);
    // The header stores these cell counts in one byte each, so a tile side has to fit in 255.
    header.width = static_cast<unsigned char>(layer.width);
    header.height = static_cast<unsigned char>(layer.height);
    header.minx = static_cast<unsigned char>(layer.minx);
    header.maxx = static_cast<unsigned char>(layer.maxx);
    header.miny = static_cast<unsigned char>(layer.miny);
    header.maxy = static_cast<unsigned char>(layer.maxy);
    header.hmin = static_cast<unsigned short>(layer.hmin);
    header.hmax = static_cast<unsigned short>(layer.hmax);
    unsigned char* data = nullptr;
    int size = 0;
    const dtStatus st = dtBuildTileCacheLayer(&comp, &header, layer.heights, layer.areas, layer.cons, &data, &size);
    // Detour allocates data, so it is returned with dtFree on both paths, after the bytes have
    // been copied into the vector on success.
    if (dtStatusFailed(st) || !data || size <= 0) {
      dtFree(data);
      return false;
    }
    out.layers.emplace_back(data, data + size);
    dtFree(data);
  }
  return true;
}

}  // namespace

std::optional<TileGrid> planTileGrid(const Geometry& g, const BakeSettings& s, std::string* problem) {
  auto fail = [&](std::string why) -> std::optional<TileGrid> {
    if (problem) *problem = std::move(why);
    return std::nullopt;
  };
  // Comes first because the code below reads indices[0] and divides by the cell size.
  if (std::string why = geometryProblem(g, s); !why.empty()) return fail(why);
  // Only vertices that a triangle uses count, so stray ones do not stretch the grid.
  Vec3 lo = g.vertices[g.indices[0]], hi = lo;
  for (uint32_t i : g.indices) {
    const Vec3 v = g.vertices[i];
    lo = {std::fmin(lo.x, v.x), std::fmin(lo.y, v.y), std::fmin(lo.z, v.z)};
    hi = {std::fmax(hi.x, v.x), std::fmax(hi.y, v.y), std::fmax(hi.z, v.z)};
  }
  TileGrid grid;
  grid.boundsMin = lo;
  grid.boundsMax = hi;
  grid.tileSizeCells = s.tileSizeCells;
  grid.cellSize = s.cellSize;
  // Rounds to the nearest cell, then up to whole tiles. A 560 m side with 0.3 m cells is 1867
  // cells, and (1867 + 63) / 64 gives 30 tiles. A side with no extent still gets one tile.
  const int cellsX = static_cast<int>((hi.x - lo.x) / s.cellSize + 0.5f);
  const int cellsZ = static_cast<int>((hi.z - lo.z) / s.cellSize + 0.5f);
  grid.tilesX = std::max(1, (cellsX + s.tileSizeCells - 1) / s.tileSizeCells);
  grid.tilesZ = std::max(1, (cellsZ + s.tileSizeCells - 1) / s.tileSizeCells);
  // Multiplied in 64 bits, as two large tile counts could overflow an int.
  if (static_cast<int64_t>(grid.tilesX) * grid.tilesZ > kMaxLayers)
    return fail("stage needs " + std::to_string(grid.tilesX) + " x " + std::to_string(grid.tilesZ) +
                " tiles, more than " + std::to_string(kMaxLayers) + "; use larger tiles or cells");
  return grid;
}

std::optional<TileSet> bakeTileSet(const Geometry& g, const BakeSettings& s) {
  std::string problem;
  const std::optional<TileGrid> grid = planTileGrid(g, s, &problem);
  if (!grid) {
    log::error(kTag, "cannot bake navigation: " + problem);
    return std::nullopt;
  }
  BakeContext ctx;
  const rcConfig cfg = tileConfig(s);

  std::vector<float> verts;
  verts.reserve(g.vertices.size() * 3);
  for (const Vec3& v : g.vertices) verts.insert(verts.end(), {v.x, v.y, v.z});
  std::vector<int> allTris(g.indices.begin(), g.indices.end());
  const int ntris = static_cast<int>(g.triangleCount());

  // Floor where the triangle is flagged and faces up within the slope limit
  // (Recast's own normal test, (v1 - v0) x (v2 - v0)); a flagged triangle
  // too steep to walk is only a wall of its floor; an unflagged one blocks.
  std::vector<unsigned char> areas(static_cast<size_t>(ntris), RC_NULL_AREA);
  rcMarkWalkableTriangles(&ctx, s.maxSlopeDegrees, verts.data(), static_cast<int>(g.vertices.size()), allTris.data(),
                          ntris, areas.data());
  // Recast marks walkable triangles with its own id, 63, which would win over kBlockingArea when
  // spans merge, so it is replaced by the lower kFloorArea.
  for (int t = 0; t < ntris; ++t) {
    unsigned char& area = areas[static_cast<size_t>(t)];
    if (!g.walkable[static_cast<size_t>(t)])
      area = kBlockingArea;
    else if (area != RC_NULL_AREA)
      area = kFloorArea;
  }

  // Bucket triangles by the tiles (with borders) their footprint touches.
  const float tw = grid->tileWorldSize();
  const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
  std::vector<std::vector<int>> buckets(static_cast<size_t>(grid->tilesX) * static_cast<size_t>(grid->tilesZ));
  for (int t = 0; t < ntris; ++t) {
    // Starts inside out, so the first vertex sets all four sides.
    TriangleBounds b{1e30f, 1e30f, -1e30f, -1e30f};
    for (int k = 0; k < 3; ++k) {
      const Vec3 v = g.vertices[g.indices[static_cast<size_t>(t) * 3 + static_cast<size_t>(k)]];
      b = {std::fmin(b.minX, v.x), std::fmin(b.minZ, v.z), std::fmax(b.maxX, v.x), std::fmax(b.maxZ, v.z)};
    }
    const float x0 = b.minX - grid->boundsMin.x, x1 = b.maxX - grid->boundsMin.x;
    const float z0 = b.minZ - grid->boundsMin.z, z1 = b.maxZ - grid->boundsMin.z;
    // The extra tile on the low side catches triangles that only touch a tile's far border. With
    // 19.2 m tiles and a 1.5 m border, a triangle from x = 20 to 25 goes into tiles 0 and 1,
    // because tile 0 reaches to 20.7. A triangle too many costs only time, since rasterising clips
    // it to the tile's box.
    const int tx0 = std::max(0, static_cast<int>(std::floor((x0 - border) / tw)) - 1);
    const int tx1 = std::min(grid->tilesX - 1, static_cast<int>(std::floor((x1 + border) / tw)));
    const int tz0 = std::max(0, static_cast<int>(std::floor((z0 - border) / tw)) - 1);
    const int tz1 = std::min(grid->tilesZ - 1, static_cast<int>(std::floor((z1 + border) / tw)));
    for (int tz = tz0; tz <= tz1; ++tz)
      for (int tx = tx0; tx <= tx1; ++tx)
        buckets[static_cast<size_t>(tz) * static_cast<size_t>(grid->tilesX) + static_cast<size_t>(tx)].push_back(t);
  }

  TileSet out;
  out.grid = *grid;
  std::vector<int> tileTris;
  std::vector<unsigned char> tileAreas;
  for (int tz = 0; tz < grid->tilesZ; ++tz) {
    for (int tx = 0; tx < grid->tilesX; ++tx) {
      const auto& bucket =
          buckets[static_cast<size_t>(tz) * static_cast<size_t>(grid->tilesX) + static_cast<size_t>(tx)];
      tileTris.clear();
      tileAreas.clear();
      for (int t : bucket) {
        // The indices still point into the shared vertex array, so no vertices are copied per
        // tile. tileAreas must stay in step, with one entry per three indices.
        tileTris.insert(tileTris.end(), {allTris[static_cast<size_t>(t) * 3], allTris[static_cast<size_t>(t) * 3 + 1],
                                         allTris[static_cast<size_t>(t) * 3 + 2]});
        tileAreas.push_back(areas[static_cast<size_t>(t)]);
      }
      // One failed tile abandons the whole bake, and the layers gathered so far are dropped.
      if (!bakeTile(ctx, cfg, *grid, tx, tz, verts, tileTris, tileAreas, out)) {
        log::error(kTag, "navigation bake failed in tile (" + std::to_string(tx) + ", " + std::to_string(tz) + ")");
        return std::nullopt;
      }
      // planTileGrid limits only the number of tiles, while a tile may add several layers: 10000
      // tiles with two storeys pass the plan but need 20000 layers.
      if (out.layers.size() > static_cast<size_t>(kMaxLayers)) {
        log::error(kTag, "navigation bake needs more than " + std::to_string(kMaxLayers) + " tile layers");
        return std::nullopt;
      }
    }
  }
  // A stage without floor still returns its grid with an empty layer list, so callers have to
  // allow for that.
  if (out.layers.empty()) log::warn(kTag, "navigation bake found nothing walkable");
  return out;
}

// The checks build on one another: the length is tested before the header is read, and the
// header's dimensions before the total size. The first mismatch is returned.
std::string layerProblem(const uint8_t* bytes, size_t size, const TileGrid& grid) {
  const auto headerSize = static_cast<size_t>(headerBytes());
  if (!bytes || size < headerSize) return "layer shorter than its header";
  dtTileCacheLayerHeader h;
  // Copied out because the bytes may not be aligned for the header type.
  std::memcpy(&h, bytes, sizeof(h));
  if (h.magic != DT_TILECACHE_MAGIC) return "layer magic mismatch";
  if (h.version != DT_TILECACHE_VERSION) return "layer version mismatch";
  const int ts = grid.tileSizeCells;
  if (h.width != ts || h.height != ts) return "layer size differs from the tile size";
  const size_t cells = static_cast<size_t>(ts) * static_cast<size_t>(ts);
  // Heights, areas and connections take one byte per cell each, so a 64-cell tile needs 12288
  // bytes after the header.
  if (size != headerSize + cells * 3) return "layer byte count does not match its size";
  if (h.tx < 0 || h.tx >= grid.tilesX || h.ty < 0 || h.ty >= grid.tilesZ) return "layer tile outside the grid";
  if (h.tlayer < 0 || h.tlayer >= kMaxLayersPerTile) return "layer index out of range";
  // The maxima are inclusive cell indices, so they must stay below the width and height.
  if (h.minx > h.maxx || h.maxx >= h.width || h.miny > h.maxy || h.maxy >= h.height)
    return "layer usable region out of range";
  if (h.hmin > h.hmax) return "layer height range inverted";
  // The finite tests are needed as well as the order test, since a comparison with NaN is false
  // and would let it pass.
  for (int k = 0; k < 3; ++k)
    if (!std::isfinite(h.bmin[k]) || !std::isfinite(h.bmax[k]) || h.bmin[k] > h.bmax[k])
      return "layer bounds not finite";
  return {};
}

}  // namespace zuvo::nav
