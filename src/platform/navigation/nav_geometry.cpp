/*
 * Builds the triangle soup that the bake consumes, checks it and gives it a hash. The quad and box
 * builders both go through addTriangle, which keeps vertices, indices and walkable flags in step.
 * The two checks return the first problem found as text, or an empty string, and geometryProblem
 * runs the settings check first. bakeHash does no checking of its own and reads the arrays as they
 * are.
 */
#include "platform/navigation/nav_geometry.h"

#include <cmath>
#include <cstring>

#include "platform/io/fnv1a.h"

namespace zuvo::nav {
namespace {

// Bumped whenever the bake's output for the same input changes, so stale
// cache files stop matching.
constexpr uint32_t kBakeFormatTag = 0x4E415602;  // "NAV" + version 2 (blocking at any height)

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool inRange(float v, float lo, float hi) { return std::isfinite(v) && v >= lo && v <= hi; }

}  // namespace

// Corners are never shared between triangles, so a ground quad adds 6 vertices and a box 36. The
// base index has to be read before the corners are appended.
void Geometry::addTriangle(Vec3 a, Vec3 b, Vec3 c, bool isWalkable) {
  const auto base = static_cast<uint32_t>(vertices.size());
  vertices.push_back(a);
  vertices.push_back(b);
  vertices.push_back(c);
  indices.insert(indices.end(), {base, base + 1, base + 2});
  walkable.push_back(isWalkable ? 1 : 0);
}

void Geometry::addGroundQuad(float minX, float minZ, float maxX, float maxZ, float y, bool isWalkable) {
  // (minX,minZ) -> (minX,maxZ) -> (maxX,maxZ) is clockwise seen from above.
  const Vec3 a{minX, y, minZ}, b{minX, y, maxZ}, c{maxX, y, maxZ}, d{maxX, y, minZ};
  addTriangle(a, b, c, isWalkable);
  addTriangle(a, c, d, isWalkable);
}

void Geometry::addBox(Vec3 centre, Vec3 halfExtents, float yawDegrees, bool walkableTop) {
  const float rad = yawDegrees * 3.14159265358979f / 180.0f;
  const float s = std::sin(rad), c = std::cos(rad);
  // Positive yaw takes +z toward +x (left-handed, y up).
  const Vec3 ax{c * halfExtents.x, 0, -s * halfExtents.x};
  const Vec3 ay{0, halfExtents.y, 0};
  const Vec3 az{s * halfExtents.z, 0, c * halfExtents.z};
  // For a face with outward normal n = v x u, the corners -u-v, -u+v, +u+v,
  // +u-v give triangles whose (v1-v0) x (v2-v0) points along n.
  auto face = [&](Vec3 n, Vec3 u, Vec3 v, bool isWalkable) {
    const Vec3 f = centre + n;
    const Vec3 p0 = f - u - v, p1 = f - u + v, p2 = f + u + v, p3 = f + u - v;
    addTriangle(p0, p1, p2, isWalkable);
    addTriangle(p0, p2, p3, isWalkable);
  };
  face(ay, ax, az, walkableTop);  // top: z x x = +y
  // Opposite faces swap u and v along with negating the normal; without the swap the winding would
  // turn the face inward.
  face(-ay, az, ax, false);       // bottom
  face(ax, az, ay, false);        // +x side: y x z = +x
  face(-ax, ay, az, false);
  face(az, ay, ax, false);  // +z side: x x y = +z
  face(-az, ax, ay, false);
}

std::string settingsProblem(const BakeSettings& s) {
  if (!inRange(s.cellSize, 0.05f, 10.0f)) return "cell size must lie in [0.05, 10]";
  if (!inRange(s.cellHeight, 0.01f, 10.0f)) return "cell height must lie in [0.01, 10]";
  if (!inRange(s.agentHeight, 3.0f * s.cellHeight, 100.0f)) return "agent height must lie in [3 cell heights, 100]";
  if (!inRange(s.agentRadius, 0.0f, 50.0f)) return "agent radius must lie in [0, 50]";
  if (!inRange(s.agentMaxClimb, 0.0f, 100.0f)) return "agent climb must lie in [0, 100]";
  if (!inRange(s.maxSlopeDegrees, 0.0f, 89.9f)) return "slope limit must lie in [0, 89.9] degrees";
  if (!inRange(s.maxSimplificationError, 0.0f, 20.0f)) return "simplification error must lie in [0, 20]";
  // With radius 0.5 and cell size 0.4 the border is ceil(1.25) + 3 = 5 cells, so a 48-cell tile
  // spans 58 and the largest allowed is 245.
  const int border = static_cast<int>(std::ceil(s.agentRadius / s.cellSize)) + 3;
  if (s.tileSizeCells < 8 || s.tileSizeCells + 2 * border > 255)
    return "tile size must be at least 8 cells and, with its border, at most 255";
  return {};
}

// The multiple-of-3 test must precede the flag count, since triangleCount() rounds down: 7 indices
// would pass as 2 triangles.
std::string geometryProblem(const Geometry& g, const BakeSettings& s) {
  if (std::string why = settingsProblem(s); !why.empty()) return why;
  if (g.indices.empty()) return "no triangles";
  if (g.indices.size() % 3 != 0) return "index count is not a multiple of 3";
  // Dividing by 3 keeps the count of vertex coordinates, three per vertex, within a signed 32-bit
  // int.
  if (g.vertices.size() > 0x7FFFFFFFu / 3 || g.indices.size() > 0x7FFFFFFFu) return "too many vertices or indices";
  if (g.walkable.size() != g.triangleCount()) return "walkable flags must have one entry per triangle";
  for (const Vec3& v : g.vertices)
    if (!finite(v) || std::fabs(v.x) > 1e5f || std::fabs(v.y) > 1e5f || std::fabs(v.z) > 1e5f)
      return "a vertex is not finite or lies beyond 100 km";
  for (uint32_t i : g.indices)
    if (i >= g.vertices.size()) return "an index is out of range";
  return {};
}

// Each array's length goes in before its contents, so bytes cannot move from one array to the next
// unnoticed. Settings are hashed one by one: a new one that affects the bake must be added here,
// or old cache files would still match.
uint64_t bakeHash(const Geometry& g, const BakeSettings& s) {
  Fnv1a h;
  h.value(kBakeFormatTag);
  h.value(static_cast<uint64_t>(g.vertices.size()));
  for (const Vec3& v : g.vertices) {
    h.value(v.x);
    h.value(v.y);
    h.value(v.z);
  }
  h.value(static_cast<uint64_t>(g.indices.size()));
  if (!g.indices.empty()) h.bytes(g.indices.data(), g.indices.size() * sizeof(uint32_t));
  h.value(static_cast<uint64_t>(g.walkable.size()));
  if (!g.walkable.empty()) h.bytes(g.walkable.data(), g.walkable.size());
  h.value(s.cellSize);
  h.value(s.cellHeight);
  h.value(s.agentHeight);
  h.value(s.agentRadius);
  h.value(s.agentMaxClimb);
  h.value(s.maxSlopeDegrees);
  h.value(s.tileSizeCells);
  h.value(s.maxSimplificationError);
  return h.result();
}

}  // namespace zuvo::nav
