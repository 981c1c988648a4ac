#pragma once
// Settles overlaps in a pack of agents: every pair closer than the sum of
// their radii (flat distance, and vertically within half their heights) is
// pushed apart along the line between them by half the overlap per pass,
// each side taking half of that. A fine grid of their own finds the pairs, so the cost stays linear
// in the agent count however tightly they pack.
//
// The crowd runs it after DetourCrowd's own step: DetourCrowd looks for
// neighbours in grid cells three maximum radii wide and keeps the first 32
// agents it meets there, not the nearest, so in a swarm round its prey most
// close pairs never see each other and agents end up on top of one another.
//
// Deterministic: the same bodies in the same order give the same result.
#include <span>

#include "platform/math/vector.h"

namespace zuvo::nav {

struct SeparationBody {
  Vec3 position;  // moved in place
  float radius = 0.5f;
  float height = 2.0f;
};

// True when any body moved.
bool separateOverlaps(std::span<SeparationBody> bodies, int passes = 2);

}  // namespace zuvo::nav
