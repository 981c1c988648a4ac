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
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/math/vector.h"

namespace zuvo::nav {

struct SeparationBody {
  Vec3 position;  // moved in place
  float radius = 0.5f;
  float height = 2.0f;
};

// Working storage a caller keeps between calls, so a call allocates nothing
// once it has seen its largest pack.
struct SeparationScratch {
  std::vector<std::pair<uint64_t, uint32_t>> grid;  // (cell key, body index)
  std::vector<Vec3> push;
};

// True when any body moved.
bool separateOverlaps(std::span<SeparationBody> bodies, SeparationScratch& scratch, int passes = 2);
inline bool separateOverlaps(std::span<SeparationBody> bodies, int passes = 2) {
  SeparationScratch scratch;
  return separateOverlaps(bodies, scratch, passes);
}

}  // namespace zuvo::nav
