/*
 * Walks every built tile of the Detour mesh and turns the sides of its ground polygons into line
 * segments. A side counts as a boundary when no link leaves it, and a linked side is drawn from
 * only one of its two polygons.
 */
#include "platform/navigation/nav_debug_lines.h"

#include "platform/navigation/nav_detour_internal.h"

namespace zuvo::nav {
namespace {

bool edgeLinked(const dtMeshTile& tile, const dtPoly& poly, int edge) {
  for (unsigned int k = poly.firstLink; k != DT_NULL_LINK; k = tile.links[k].next)
    if (tile.links[k].edge == edge) return true;
  return false;
}

Vec3 vertex(const dtMeshTile& tile, unsigned short index) {
  const float* v = &tile.verts[static_cast<size_t>(index) * 3];
  return {v[0], v[1], v[2]};
}

}  // namespace

std::vector<DebugLine> debugLines(const NavMesh& mesh) {
  std::vector<DebugLine> lines;
  const dtNavMesh* nav = detail::detourMesh(mesh);
  if (!nav) return lines;
  for (int t = 0; t < nav->getMaxTiles(); ++t) {
    const dtMeshTile* tile = nav->getTile(t);
    if (!tile || !tile->header) continue;
    for (int i = 0; i < tile->header->polyCount; ++i) {
      const dtPoly& poly = tile->polys[i];
      if (poly.getType() != DT_POLYTYPE_GROUND) continue;
      for (int j = 0; j < poly.vertCount; ++j) {
        // A neighbour entry is 0 at a wall, the neighbour's index plus 1 inside the tile, or
        // DT_EXT_LINK plus a side at the tile border. A border entry is set even where no floor
        // follows, so only a link proves a neighbour.
        const unsigned short nei = poly.neis[j];
        const bool linked = nei != 0 && edgeLinked(*tile, poly, j);
        if (linked) {
          // Each shared edge once: inner ones from the lower polygon index,
          // tile-border ones from the +x / +z side (sides 0 and 2).
          if (nei & DT_EXT_LINK) {
            const int side = nei & 0xff;
            if (side != 0 && side != 2) continue;
          } else if (nei - 1 < i) {
            // With i = 4 and nei = 3 the neighbour is polygon 2, which has already drawn this
            // edge.
            continue;
          }
        }
        const Vec3 a = vertex(*tile, poly.verts[j]);
        const Vec3 b = vertex(*tile, poly.verts[(j + 1) % poly.vertCount]);
        lines.push_back({a, b, !linked});
      }
    }
  }
  return lines;
}

}  // namespace zuvo::nav
