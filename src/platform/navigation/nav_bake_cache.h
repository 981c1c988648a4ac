#pragma once
// The bake cache on disk: a baked TileSet stored in the data folder under a
// name made from the bake hash, so loading the same stage twice bakes once.
// The same file can be written ahead by a headless tool and shipped.
//
// Format (little-endian): "ZNAVBAKE", format version, bake hash, layer
// count, tile size, checksum of the rest, then each layer as a 32-bit byte
// count and its bytes. Nothing read from the file is trusted: the file size
// must match the counts exactly, the checksum must match, and every layer is
// checked against the grid the caller expects before it is used.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/navigation/nav_bake.h"

namespace zuvo::nav {

// "navmesh-<16 hex digits>.nav"
std::string bakeCacheFileName(uint64_t hash);

// Writes through a temporary file that is synced and renamed over `path`,
// so readers see the old file or the new one. False (logged) on failure.
bool saveBakeCache(const std::string& path, uint64_t hash, const TileSet& tiles);

enum class CacheStatus {
  Loaded,    // tiles holds the bake
  Missing,   // no file: bake and save
  Rejected,  // corrupt, truncated or for other input: bake and overwrite
};

struct CacheLoad {
  CacheStatus status = CacheStatus::Missing;
  std::optional<TileSet> tiles;
  std::string problem;  // why a file was rejected
};

// Reads `path` for the input whose hash and grid are given. Never logs:
// the caller decides how to report a rejected file.
CacheLoad loadBakeCache(const std::string& path, uint64_t hash, const TileGrid& expected);

}  // namespace zuvo::nav
