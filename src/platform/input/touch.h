#pragma once
// One finger (or the mouse acting as one) in the current frame.
// Positions are render pixels with a bottom-left origin.
#include "platform/math/vector.h"

namespace zuvo {

enum class TouchPhase {
  Began,       // landed this frame (lasts exactly one frame)
  Moved,       // moved this frame
  Stationary,  // down, not moved this frame
  Ended,       // lifted: this is its last frame
  Canceled,    // taken away by the system: its last frame
};

struct Touch {
  int id = 0;       // smallest number not used by another current touch
  Vec2 position;    // pixels, bottom-left origin
  Vec2 delta;       // movement this frame, pixels
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace zuvo
