#pragma once
// Value ids for crowd agents and carving obstacles: a slot index plus a
// generation. Generation 0 is the empty id. When a slot is freed its
// generation moves on, so an old id stops resolving and every call made
// with it is a harmless no-op. Ids are plain values: copy and keep them.
#include <cstdint>

namespace zuvo::nav {

struct AgentId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 = empty
  constexpr bool empty() const { return generation == 0; }
  constexpr bool operator==(const AgentId&) const = default;
};

struct ObstacleId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 = empty
  constexpr bool empty() const { return generation == 0; }
  constexpr bool operator==(const ObstacleId&) const = default;
};

}  // namespace zuvo::nav
