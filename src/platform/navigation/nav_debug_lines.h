#pragma once
// Line data for drawing a navigation mesh: every polygon edge once, marked
// as a boundary (floor ends there) or an inner edge between two polygons.
// Built on demand, about 1 us per polygon; the result is a plain copy, safe
// to keep after the mesh changes (it just goes out of date).
#include <vector>

#include "platform/math/vector.h"
#include "platform/navigation/nav_mesh.h"

namespace zuvo::nav {

struct DebugLine {
  Vec3 a, b;
  bool boundary = false;
};

std::vector<DebugLine> debugLines(const NavMesh& mesh);

}  // namespace zuvo::nav
