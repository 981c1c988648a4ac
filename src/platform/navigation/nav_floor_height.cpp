/*
 * Refines a nav floor height with one downward ray, 2.5 m long because it starts 1 m above the
 * point and must still reach 1.5 m below.
 */
#include "platform/navigation/nav_floor_height.h"

#include "platform/physics/physics_api.h"

namespace zuvo::nav {

float walkableSurfaceHeight(Vec3 navFloorPoint, uint32_t walkableLayers) {
  const Vec3 origin = navFloorPoint + Vec3::up() * kFloorRayAbove;
  const std::optional<RaycastHit> hit = Physics::raycast(origin, Vec3::down(), kFloorRayAbove + kFloorRayBelow,
                                                         walkableLayers, Physics::TriggerRule::Ignore);
  return hit ? hit->point.y : navFloorPoint.y;
}

}  // namespace zuvo::nav
