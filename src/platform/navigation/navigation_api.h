#pragma once
// Navigation queries for game code on the current scene's mesh. Each call
// bakes the mesh first when a bake is due. With no NavigationModule, or a
// scene without a mesh, they find nothing.
#include <optional>
#include <vector>

#include "platform/math/vector.h"
#include "platform/navigation/nav_debug_lines.h"
#include "platform/navigation/nav_mesh.h"

namespace zuvo::Navigation {

struct NavMeshHit {
  Vec3 position;  // on the floor
  float distance = 0;
};

// Corner points from the floor nearest `from` to the floor nearest `to`
// (each looked up within 2 m sideways, 4 m up and down); `complete` is false
// when the end cannot be reached and the path stops at the closest point.
// Empty corners when there is no path.
nav::PathResult calculatePath(Vec3 from, Vec3 to);

// The floor point nearest `point` no farther than `maxDistance`, or nothing.
// A maxDistance that is not a positive number is logged and finds nothing.
std::optional<NavMeshHit> samplePosition(Vec3 point, float maxDistance);

bool hasNavMesh();

// The mesh's polygon edges for a debug view; empty without a mesh.
std::vector<nav::DebugLine> debugLines();

}  // namespace zuvo::Navigation
