#pragma once
// Where an agent that moves its object really stands. Detour's floor is the
// bake's voxel tops joined into polygons: flat ground reads up to a cell
// height high and polygons spanning a ramp or a step sit off the modelled
// surface by more. A short ray down through the agent's floor point onto the
// scene's walkable layers gives the surface height itself, so the object is
// placed at that surface plus its base offset and follows ramps.
#include <cstdint>

#include "platform/math/vector.h"

namespace zuvo::nav {

// The ray starts this far above the agent's floor point and reaches this far
// below it; the nav floor never strays farther from the surface than that.
constexpr float kFloorRayAbove = 1.0f;
constexpr float kFloorRayBelow = 1.5f;

// The height of the closest walkable surface (a collider on one of
// `walkableLayers`, triggers ignored) along a vertical ray through
// `navFloorPoint`; `navFloorPoint.y` when no surface is within reach or no
// physics is running.
float walkableSurfaceHeight(Vec3 navFloorPoint, uint32_t walkableLayers);

}  // namespace zuvo::nav
