#pragma once
// Scene spellings of the tween settings the menu motion components take.
#include <string>
#include <vector>

namespace zuvo {

inline std::vector<std::string> menuEaseNames() {
  return {"Linear",    "InSine",    "OutSine",    "InOutSine",    "InQuad",   "OutQuad",   "InOutQuad",
          "InCubic",   "OutCubic",  "InOutCubic", "InBack",       "OutBack",  "InOutBack", "InElastic",
          "OutElastic", "InOutElastic", "InBounce", "OutBounce", "InOutBounce"};
}

inline std::vector<std::string> menuLoopNames() { return {"Restart", "Yoyo", "Incremental"}; }

}  // namespace zuvo
