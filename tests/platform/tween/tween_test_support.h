#pragma once
// Shared helpers for the tween tests: a float target and frame stepping.
#include <functional>

#include "platform/tween/tween_manager.h"

namespace zuvo::tween_test {

struct FloatTarget {
  float value = 0;
  int writes = 0;
  std::function<float()> getter() {
    return [this] { return value; };
  }
  std::function<void(float)> setter() {
    return [this](float v) { value = v; ++writes; };
  }
};

// Runs `frames` updates with the same scaled and unscaled delta.
inline void step(TweenManager& m, int frames, double dt) {
  for (int i = 0; i < frames; ++i) m.update(dt, dt);
}

inline TweenOptions linear(float duration) {
  TweenOptions o;
  o.duration = duration;
  o.ease = Ease::Linear;
  return o;
}

}  // namespace zuvo::tween_test
