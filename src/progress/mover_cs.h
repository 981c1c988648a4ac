#pragma once
// A gentle back-and-forth of an object's local position (a bob), per axis:
// the coordinate swings between its start and start + displacement with
// cos(real time x cycles per second x 2 pi). Axes with no displacement are
// left alone. Real time, so it keeps moving while the game is paused.
#include "platform/core/component.h"

namespace zuvo {

class MoverCS : public Component {
 public:
  static void describe(TypeBuilder<MoverCS>& b);

  float xSiirtyma = 0, ySiirtyma = 0, zSiirtyma = 0;   // displacement per axis (0: not moved)
  float xNopeus = 0.1f, yNopeus = 0.1f, zNopeus = 0.1f;  // cycles per second per axis
  float startX = 0, startY = 0, startZ = 0;             // local start position
  float xWeight = 0, yWeight = 0, zWeight = 0;          // current blend per axis

  void Start() override;
  void Update() override;
};

// The blend toward start + displacement at real time t: 1 at t = 0, 0 half a cycle later.
float moverWeight(float t, float cyclesPerSecond);

}  // namespace zuvo
