#pragma once
// The tyre-mark emitter on each rear wheel of a player car ("skidLeft",
// "skidRight"). The car controller adds it and keeps its two flags up to
// date every frame: `skidding` while the tyres mark hard ground, `parked`
// while the car must lay nothing (a parked car, or a stage without marks).
// Laying the marks themselves is the skid pool's work; until a stage has
// one, the flags are all there is.
#include "platform/core/component.h"

namespace zuvo {

class SkidmarkerCS : public Component {
 public:
  static void describe(TypeBuilder<SkidmarkerCS>& b);

  float markWidth = 0.2f;  // half width of a mark
  bool skidding = false;   // the tyres mark the ground this frame
  bool parked = false;     // lays nothing

  void Remove() { parked = true; }
  void SetParked(bool status) { parked = status; }
  void UseSkid(bool status) { skidding = status; }
};

}  // namespace zuvo
