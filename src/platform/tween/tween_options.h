#pragma once
// How a tween runs: timing, curve, looping and callbacks. Times are seconds.
#include <cstdint>
#include <functional>

#include "platform/tween/ease.h"

namespace zuvo {

enum class LoopType {
  Restart,      // every loop runs start -> end
  Yoyo,         // odd loops run the timeline backwards (end -> start, curve mirrored)
  Incremental,  // every loop continues from where the last one ended
};

// What the object a tween animates looks like right now.
enum class TargetState {
  Active,    // alive and active: the tween runs
  Inactive,  // alive but inactive: the tween is frozen where it is
  Gone,      // destroyed or doomed: the tween is killed without callbacks
};

struct TweenOptions {
  float duration = 1.0f;         // seconds per loop; <= 0 jumps to the end on the first advance
  float delay = 0.0f;            // seconds before the first loop starts
  Ease ease = Ease::OutQuad;     // the common default for interface motion
  int loops = 1;                 // -1 = endless; 0 is taken as 1
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;         // advance on real (unscaled) time: runs at time scale 0
  bool autoKill = true;          // die right after completing
  bool startPaused = false;      // wait for play()
  bool relative = false;         // the target is an offset from the start value
  std::function<void()> onComplete;  // once, after the last loop
  std::function<void()> onRewind;    // when moved back to the start (rewind, restart, reaching it backwards)
  std::function<TargetState()> targetState;  // empty = always active
};

// Generation-checked handle; a default one names no tween.
struct TweenId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
  constexpr bool valid() const { return generation != 0; }
  constexpr bool operator==(const TweenId&) const = default;
};

}  // namespace zuvo
