#pragma once
// A stage's navigation mesh: tiled Detour mesh built from tile-cache layers,
// so carving obstacles can rebuild the tiles they touch. One per loaded
// stage. Owns the Detour mesh, the tile cache and the obstacles; a Crowd
// that uses it must be moved to another mesh (or none) before it goes.
//
// Not thread-safe. Queries reuse one internal node pool (2048 nodes).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/vector.h"
#include "platform/navigation/nav_bake.h"
#include "platform/navigation/nav_geometry.h"
#include "platform/navigation/nav_ids.h"

namespace zuvo::nav {

struct PathResult {
  std::vector<Vec3> corners;  // start, turning points, end; empty when no path
  bool complete = false;      // false when the end could not be reached and
                              // the path stops at the closest reachable point
  float length() const;
};

// A carving box: centre, half extents (metres) and yaw in degrees (positive
// turns +z toward +x). It carves where it overlaps the floor vertically,
// grown sideways by the bake's agent radius, as baked walls are.
struct BoxObstacle {
  Vec3 centre;
  Vec3 halfExtents{0.5f, 0.5f, 0.5f};
  float yawDegrees = 0;
};

// A carving upright cylinder around `centre` (its middle), height in metres;
// grown by the agent radius like a box.
struct CylinderObstacle {
  Vec3 centre;
  float radius = 0.5f;
  float height = 2.0f;
};

// Obstacle slots per mesh; adding past them is refused and logged.
constexpr int kMaxObstacles = 512;

class NavMesh {
 public:
  // Loads the bake for this input from `cacheFolder` when a matching file is
  // there, else bakes and saves it there (an empty folder skips the cache).
  // A corrupt or stale cache file is logged, rebaked and overwritten.
  // Null (logged) when the input is invalid or the bake fails.
  static std::unique_ptr<NavMesh> build(const Geometry& geometry, const BakeSettings& settings,
                                        const std::string& cacheFolder = {});
  // From layers baked before (a shipped bake). Null (logged) when the
  // layers do not fit together.
  static std::unique_ptr<NavMesh> fromTiles(const TileSet& tiles, const BakeSettings& settings);
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // How this mesh came to be: baked now, or read from the cache file.
  bool baked() const;
  bool loadedFromCache() const;
  uint64_t bakeHash() const;  // 0 for fromTiles
  const TileGrid& grid() const;
  const BakeSettings& settings() const;
  int tileCount() const;     // mesh tiles currently built
  int polygonCount() const;  // over all tiles

  // Straight path (corner points) from the floor nearest `from` to the floor
  // nearest `to`, both looked up within `searchExtents` (half size of a box).
  // Cost: an A* search, up to 2048 nodes.
  PathResult findPath(Vec3 from, Vec3 to, Vec3 searchExtents = {2, 4, 2}) const;
  // The closest floor point within the box, or nullopt.
  std::optional<Vec3> nearestPoint(Vec3 position, Vec3 searchExtents = {2, 4, 2}) const;

  // Carving obstacles. The carve shows after update() has rebuilt the tiles
  // (one or a few frames). Bad shapes and full slots give an empty id
  // (logged). Stale or empty ids are ignored.
  ObstacleId addObstacle(const BoxObstacle& box);
  ObstacleId addObstacle(const CylinderObstacle& cylinder);
  void removeObstacle(ObstacleId id);
  // Re-carves at the new place (remove + add); false for a stale id.
  bool moveObstacle(ObstacleId id, Vec3 centre, float yawDegrees = 0);
  bool isObstacle(ObstacleId id) const;
  int obstacleCount() const;
  // True when every obstacle change has been carved into the tiles.
  bool obstaclesSettled() const;

  // Once per frame: sends queued obstacle changes to the tile cache (a full
  // request queue keeps the rest for the next frame) and rebuilds up to
  // `maxTileRebuilds` touched tiles. About 0.3 ms per rebuilt tile.
  void update(float dt, int maxTileRebuilds = 8);

  // The Detour objects, for this folder's own files (nav_mesh_impl.h).
  struct Impl;
  Impl& impl() const { return *impl_; }

 private:
  explicit NavMesh(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace zuvo::nav
