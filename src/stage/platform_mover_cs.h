#pragma once
// A moving platform (a rising ramp, a swinging gantry arm): it swings between
// its start pose and the start plus `siirtyma` on the moved axes (local
// position) and plus `kiertyma` degrees on the rotated axes (world angles),
// `nopeus` cycles per second, in phase with the game clock. The engine
// pushes the moved collider or kinematic body into physics before each step.
//
// Scene fields: siirtyma, kiertyma, nopeus, xMove..zMove, xRot..zRot.
#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class PlatformMoverCS : public Component {
 public:
  static void describe(TypeBuilder<PlatformMoverCS>& b);

  float siirtyma = 0;   // displacement of the moved axes
  float kiertyma = -1;  // degrees on the rotated axes
  float nopeus = 0.1f;  // cycles per second
  bool xMove = false, yMove = true, zMove = false;
  bool xRot = false, yRot = false, zRot = false;
  float startX = 0, startY = 0, startZ = 0;
  float startXRot = 0, startYRot = 0, startZRot = 0;
  Vec3 tmpPos, tmpRot;

  void Start() override;
  void Update() override;
};

}  // namespace zuvo
