#pragma once
// Credit arithmetic that never overflows: sums saturate at the int range.
#include <cstdint>
#include <limits>

namespace zuvo {

// The highest bank a display or a loaded save leaves standing.
inline constexpr int kMaxBank = 999999999;

constexpr int saturatingToInt(std::int64_t v) {
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

constexpr int saturatingAdd(int a, int b) { return saturatingToInt(static_cast<std::int64_t>(a) + b); }

}  // namespace zuvo
