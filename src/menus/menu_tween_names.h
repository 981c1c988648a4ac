#pragma once
// Scene spellings of the tween settings the menu motion components take,
// and the options those settings make.
#include <string>
#include <vector>

#include "platform/tween/tween_options.h"

namespace zuvo {

inline std::vector<std::string> menuEaseNames() {
  return {"Linear",    "InSine",    "OutSine",    "InOutSine",    "InQuad",   "OutQuad",   "InOutQuad",
          "InCubic",   "OutCubic",  "InOutCubic", "InBack",       "OutBack",  "InOutBack", "InElastic",
          "OutElastic", "InOutElastic", "InBounce", "OutBounce", "InOutBounce"};
}

inline std::vector<std::string> menuLoopNames() { return {"Restart", "Yoyo", "Incremental"}; }

// A decoration tween's options from its scene settings.
inline TweenOptions menuTweenOptions(float duration, Ease ease, int loops, LoopType loopType, bool unscaled) {
  TweenOptions o;
  o.duration = duration;
  o.ease = ease;
  o.loops = loops;
  o.loopType = loopType;
  o.unscaled = unscaled;
  return o;
}

}  // namespace zuvo
