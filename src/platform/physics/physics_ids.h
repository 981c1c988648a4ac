#pragma once
// Handles for physics objects: a slot index plus the generation the slot had
// when the object was made. Destroying the object moves the slot's generation
// on, so an old handle resolves to nothing and every call with it is a no-op.
// Plain values: free to copy, compare and store; generation 0 is the null handle.
#include <compare>
#include <cstdint>

namespace zuvo::physics {

template <class Tag>
struct Handle {
  uint32_t slot = 0;
  uint32_t generation = 0;

  constexpr bool isNull() const { return generation == 0; }
  constexpr explicit operator bool() const { return generation != 0; }
  // One number for maps and logs; unique per (slot, generation).
  constexpr uint64_t packed() const { return (uint64_t(generation) << 32) | slot; }
  friend constexpr auto operator<=>(const Handle&, const Handle&) = default;
};

using BodyId = Handle<struct BodyTag>;
using ColliderId = Handle<struct ColliderTag>;
using WheelId = Handle<struct WheelTag>;
using JointId = Handle<struct JointTag>;

}  // namespace zuvo::physics
