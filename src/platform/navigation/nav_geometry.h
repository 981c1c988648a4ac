#pragma once
// Input to the navigation bake: a triangle soup in world units (metres),
// left-handed, y up. A triangle wound clockwise seen from above faces up.
// Each triangle carries a walkable flag: walkable triangles become floor when
// they face up and are no steeper than the slope limit; the others still
// block (walls, props, raised boxes) but are never walked on.
//
// The bake hash covers the exact bytes of the geometry and the settings, so
// it keys the on-disk bake cache: any change in either gives a new hash.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/vector.h"

namespace zuvo::nav {

struct Geometry {
  std::vector<Vec3> vertices;
  std::vector<uint32_t> indices;  // three per triangle
  std::vector<uint8_t> walkable;  // one per triangle: 1 = floor, 0 = blocks only

  size_t triangleCount() const { return indices.size() / 3; }

  // Builders for stages, tests and tools. They append; nothing is shared.
  void addTriangle(Vec3 a, Vec3 b, Vec3 c, bool isWalkable);
  // A flat rectangle at height y facing up (two triangles).
  void addGroundQuad(float minX, float minZ, float maxX, float maxZ, float y, bool isWalkable = true);
  // A closed box with outward faces (twelve triangles), turned by yaw degrees
  // about y (positive turns +z toward +x). Only the top may be walkable.
  void addBox(Vec3 centre, Vec3 halfExtents, float yawDegrees = 0.0f, bool walkableTop = false);
};

// Voxel and agent settings of the bake. Lengths in metres, angles in degrees.
struct BakeSettings {
  float cellSize = 0.4f;     // horizontal voxel size
  float cellHeight = 0.2f;   // vertical voxel size
  float agentHeight = 2.0f;  // clearance needed above the floor
  float agentRadius = 0.5f;  // the floor is shrunk by this from walls
  // Highest step walked over. Keep it at least cellSize * tan(maxSlope) plus
  // two cell heights, or slopes steeper than that read as steps and drop out.
  float agentMaxClimb = 0.9f;
  float maxSlopeDegrees = 45.0f;
  int tileSizeCells = 48;               // tile edge in cells (48 x 0.4 = 19.2 m)
  float maxSimplificationError = 1.3f;  // contour error, in cells
};

// Why the settings cannot be used, or an empty string when they can.
std::string settingsProblem(const BakeSettings& settings);

// Why the input cannot be baked, or an empty string when it can. Checks
// finite vertices, index ranges, one flag per triangle and setting ranges.
std::string geometryProblem(const Geometry& geometry, const BakeSettings& settings);

// FNV-1a (64 bit) over a format tag, the geometry bytes and every setting.
// Stable across runs and machines of the same endianness.
uint64_t bakeHash(const Geometry& geometry, const BakeSettings& settings);

}  // namespace zuvo::nav
