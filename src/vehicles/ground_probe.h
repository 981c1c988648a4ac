#pragma once
// The player car's ground probe: a short ray straight down from just above
// the car's pivot, against the round manager's ground mask, and the kind of
// ground it found by the ground's tag.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/vector.h"

namespace zuvo {

inline constexpr int kGroundLayer = 8;

enum class GroundKind { Hard, Sand, Snow };

// "Sand" and "Snow"; every other tag is hard ground.
GroundKind groundKindOf(std::string_view tag);

struct GroundHit {
  int layer = 0;
  std::string tag;
};

// The ray from `pivot` raised by 0.1, down, of length `distToGround` + 0.1:
// what it hit first, or nothing.
std::optional<GroundHit> probeGround(Vec3 pivot, float distToGround, uint32_t groundMask);

}  // namespace zuvo
