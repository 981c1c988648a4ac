#pragma once
// A digest of the world state at one frame, for replays and determinism
// checks: a hash of every rigid body (origin, rotation, velocities), a hash
// of every navigation agent (position, velocity), the game clock, the round
// clock and the score. Two runs that agree on every digest played the same.
//
// Cost: O(bodies + agents), a few microseconds on a stage round; taking one
// allocates nothing once the agent list has grown to the crowd's size.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/navigation/nav_ids.h"

namespace zuvo {

class Engine;

struct WorldDigest {
  std::uint64_t frame = 0;
  std::int64_t gameUs = 0;      // the engine's game time
  std::uint64_t bodies = 0;     // hash of the rigid bodies
  std::uint64_t agents = 0;     // hash of the navigation agents
  float roundClock = 0;         // the round manager's time, 0 without one
  std::int32_t score = 0;       // the round manager's score, 0 without one

  bool operator==(const WorldDigest&) const = default;
};

class WorldDigester {
 public:
  // The digest of the current engine state, stamped with its frame count.
  WorldDigest take(Engine& engine);

 private:
  std::vector<nav::AgentId> agents_;
};

// What differs between two digests, e.g. "bodies, agents, score 3 (recorded
// 2)"; empty when they agree. The frame is not compared.
std::string digestDifference(const WorldDigest& now, const WorldDigest& recorded);

}  // namespace zuvo
