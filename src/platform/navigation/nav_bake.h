#pragma once
// The bake: voxelises the input geometry tile by tile into tile-cache layers
// (one per walkable storey of a tile), the data a NavMesh is built from and
// the bake cache stores. Plain bytes, no Recast types.
//
// Cost: roughly 0.5 ms per tile of simple geometry; a 560 x 560 m stage of
// 19.2 m tiles (900 tiles) takes about half a second. Single-threaded and
// deterministic: the same input gives the same bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/navigation/nav_geometry.h"

namespace zuvo::nav {

// Layers at one tile position beyond this are dropped (logged).
constexpr int kMaxLayersPerTile = 32;
// Tile references carry 14 bits of tile index and at least 8 of polygon
// index: up to 16384 layers, enough for stages several km across.
constexpr int kMaxTileBits = 14;
constexpr int kMaxLayers = 1 << kMaxTileBits;

// How the stage's bounding box is cut into square tiles.
struct TileGrid {
  Vec3 boundsMin, boundsMax;  // of the whole input, metres
  int tilesX = 0, tilesZ = 0;
  int tileSizeCells = 0;
  float cellSize = 0;
  float tileWorldSize() const { return static_cast<float>(tileSizeCells) * cellSize; }
  bool operator==(const TileGrid&) const = default;
};

struct TileSet {
  TileGrid grid;
  // Tile-cache layers, each a layer header followed by heights, areas and
  // connections (tileSize x tileSize bytes each), stored uncompressed.
  std::vector<std::vector<uint8_t>> layers;
};

// The grid for this input, or nullopt (with the reason) when the input is
// invalid or the stage needs more tiles than references can address.
std::optional<TileGrid> planTileGrid(const Geometry& geometry, const BakeSettings& settings, std::string* problem);

// Bakes every tile. Nullopt (logged under "nav") on invalid input or when
// nothing walkable comes out of it.
std::optional<TileSet> bakeTileSet(const Geometry& geometry, const BakeSettings& settings);

// Why `bytes` is not a layer of `grid` as the bake writes it, or an empty
// string. Checks size, header magic and version, tile coordinates, layer
// index, dimensions and the usable sub-region, so untrusted bytes (a cache
// file) can be handed to the tile cache safely.
std::string layerProblem(const uint8_t* bytes, size_t size, const TileGrid& grid);

}  // namespace zuvo::nav
