/*
 * Checks the arguments of a query, fetches the mesh through the current module and returns an
 * empty result when either falls short. The arguments are tested first, so a refused query does
 * not start a bake.
 */
#include "platform/navigation/navigation_api.h"

#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/navigation/navigation_module.h"

namespace zuvo::Navigation {
namespace {

nav::NavMesh* mesh() {
  NavigationModule* m = NavigationModule::current();
  return m ? m->navMesh() : nullptr;
}

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

nav::PathResult calculatePath(Vec3 from, Vec3 to) {
  if (!finite(from) || !finite(to)) {
    log::warn("nav", "calculatePath: an end point is not finite; no path");
    return {};
  }
  nav::NavMesh* m = mesh();
  return m ? m->findPath(from, to) : nav::PathResult{};
}

std::optional<NavMeshHit> samplePosition(Vec3 point, float maxDistance) {
  if (!finite(point)) {
    log::warn("nav", "samplePosition: the point is not finite");
    return std::nullopt;
  }
  if (!std::isfinite(maxDistance) || maxDistance <= 0) {
    log::warn("nav", "samplePosition: maxDistance " + std::to_string(maxDistance) + " is not a positive number");
    return std::nullopt;
  }
  nav::NavMesh* m = mesh();
  if (!m) return std::nullopt;
  // The extent is given per axis, so a hit can lie farther off than maxDistance: with 2, an offset
  // of (2, 0, 2) is about 2.83 long and is dropped by the distance test below.
  const std::optional<Vec3> nearest = m->nearestPoint(point, {maxDistance, maxDistance, maxDistance});
  if (!nearest) return std::nullopt;
  const float d = Distance(*nearest, point);
  if (d > maxDistance) return std::nullopt;
  return NavMeshHit{*nearest, d};
}

// This is not a mere look: it goes through navMesh(), so it runs a due bake before answering.
bool hasNavMesh() { return mesh() != nullptr; }

std::vector<nav::DebugLine> debugLines() {
  nav::NavMesh* m = mesh();
  return m ? nav::debugLines(*m) : std::vector<nav::DebugLine>{};
}

}  // namespace zuvo::Navigation
