#pragma once
// The contact rule the props that spawn or ignite share: the player or a
// pursuer always counts, anything else only faster than `minSpeed`.
namespace zuvo {

struct Collision;

bool vehicleOrHardHit(const Collision& collision, float minSpeed);

}  // namespace zuvo
