/*
 * Pushes overlapping bodies apart in a few relaxation passes. Each pass sorts the bodies by grid
 * cell, looks for partners in the nine cells around each one, sums the pushes in scratch, and
 * applies them only after all pairs are measured. Positions therefore stay fixed while a pass
 * reads them, and the next pass must rebuild the grid.
 */
#include "platform/navigation/nav_separation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace zuvo::nav {
namespace {

uint64_t cellKey(int x, int z) {
  // Going through uint32_t stops a negative z from sign-extending over the x half: (0, -1) becomes
  // 0x00000000FFFFFFFF.
  return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(z);
}

// floor, not a plain cast, which would round -0.3 and 0.3 both to cell 0 and make that cell double
// width.
int cellOf(float v, float inverseCell) { return static_cast<int>(std::floor(v * inverseCell)); }

}  // namespace

bool separateOverlaps(std::span<SeparationBody> bodies, SeparationScratch& scratch, int passes) {
  if (bodies.size() < 2) return false;
  float widest = 0;
  for (const SeparationBody& b : bodies) {
    if (!std::isfinite(b.position.x) || !std::isfinite(b.position.z)) return false;
    widest = std::max(widest, b.radius);
  }
  if (!(widest > 0)) return false;
  // With radii 0.5 and 1 a cell is 2 wide, while that pair's reach is 1.5.
  const float inverseCell = 1.0f / (2.0f * widest);  // any overlapping pair is in neighbouring cells

  std::vector<std::pair<uint64_t, uint32_t>>& grid = scratch.grid;
  std::vector<Vec3>& push = scratch.push;
  grid.resize(bodies.size());
  push.resize(bodies.size());
  bool moved = false;
  for (int pass = 0; pass < passes; ++pass) {
    for (uint32_t i = 0; i < bodies.size(); ++i)
      grid[i] = {cellKey(cellOf(bodies[i].position.x, inverseCell), cellOf(bodies[i].position.z, inverseCell)), i};
    std::sort(grid.begin(), grid.end());
    std::fill(push.begin(), push.end(), Vec3{});
    bool overlap = false;
    for (uint32_t i = 0; i < bodies.size(); ++i) {
      const SeparationBody& a = bodies[i];
      const int cx = cellOf(a.position.x, inverseCell), cz = cellOf(a.position.z, inverseCell);
      for (int dx = -1; dx <= 1; ++dx)
        for (int dz = -1; dz <= 1; ++dz) {
          const uint64_t key = cellKey(cx + dx, cz + dz);
          // Index 0 sorts before any other entry with this key, so the search lands on the cell's
          // first body.
          auto it = std::lower_bound(grid.begin(), grid.end(), std::pair<uint64_t, uint32_t>{key, 0});
          for (; it != grid.end() && it->first == key; ++it) {
            const uint32_t j = it->second;
            if (j <= i) continue;  // each pair once
            const SeparationBody& b = bodies[j];
            const float reach = a.radius + b.radius;
            Vec3 apart{a.position.x - b.position.x, 0, a.position.z - b.position.z};
            const float d2 = apart.x * apart.x + apart.z * apart.z;
            if (d2 >= reach * reach) continue;
            if (std::fabs(a.position.y - b.position.y) >= 0.5f * (a.height + b.height)) continue;
            float d = std::sqrt(d2);
            if (d < 1e-4f) {
              // On top of each other: a direction from the pair's indices, the same every run.
              const float angle = static_cast<float>(i * 7919u + j * 104729u) * 0.618034f;
              apart = {std::cos(angle), 0, std::sin(angle)};
              d = 1.0f;
            }
            // Two lone bodies of radius 0.5 at distance 0.6 overlap by 0.4: the step is 0.2, each
            // moves 0.1, and they end 0.8 apart. A second pass makes it 0.9.
            const Vec3 step = apart * (0.5f * (reach - std::sqrt(d2)) / d);
            push[i] += step * 0.5f;
            push[j] -= step * 0.5f;
            overlap = true;
          }
        }
    }
    if (!overlap) break;
    for (size_t i = 0; i < bodies.size(); ++i) bodies[i].position += push[i];
    moved = true;
  }
  return moved;
}

}  // namespace zuvo::nav
