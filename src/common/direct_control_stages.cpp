/*
 * Compares a stage name with four fixed ones; the match is exact, so letter case counts.
 */
#include "common/direct_control_stages.h"

#include <array>

namespace zuvo {

bool isDirectControlStage(std::string_view stage) {
  static constexpr std::array<std::string_view, 4> kStages = {"forest", "lakeside", "rallycross", "aftermath"};
  for (std::string_view s : kStages)
    if (s == stage) return true;
  return false;
}

}  // namespace zuvo
