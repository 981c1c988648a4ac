/*
 * Swings a transform between two poses along a cosine of the game clock. Start stores the base
 * pose, and Update computes each enabled axis afresh from it, so no error builds up from frame to
 * frame.
 */
#include "stage/platform_mover_cs.h"

#include <cmath>

#include "platform/core/clock.h"
#include "platform/core/transform.h"
#include "platform/math/quaternion.h"

namespace zuvo {

namespace {
constexpr float kMoverTurn = 6.28318531f;

// Blends from start (w = 0) to start + by (w = 1): start 2, by 4 and w 0.25 give 3.
float moverSwing(float start, float by, float w) { return start * (1 - w) + (start + by) * w; }
}  // namespace

void PlatformMoverCS::describe(TypeBuilder<PlatformMoverCS>& b) {
  b.name("PlatformMoverCS")
      .field("siirtyma", &PlatformMoverCS::siirtyma)
      .field("kiertyma", &PlatformMoverCS::kiertyma)
      .field("nopeus", &PlatformMoverCS::nopeus)
      .field("xMove", &PlatformMoverCS::xMove)
      .field("yMove", &PlatformMoverCS::yMove)
      .field("zMove", &PlatformMoverCS::zMove)
      .field("xRot", &PlatformMoverCS::xRot)
      .field("yRot", &PlatformMoverCS::yRot)
      .field("zRot", &PlatformMoverCS::zRot);
}

void PlatformMoverCS::Start() {
  const Vec3 p = transform().localPosition();
  startX = p.x;
  startY = p.y;
  startZ = p.z;
  const Vec3 r = transform().eulerAngles();
  startXRot = r.x;
  startYRot = r.y;
  startZRot = r.z;
}

void PlatformMoverCS::Update() {
  // Maps the cosine from -1..1 to 0..1. At clock time 0, w is 1, the displaced end; with nopeus
  // 0.1 the start pose comes at 5 s and the cycle closes at 10 s.
  const float w = std::cos(Time::time() * nopeus * kMoverTurn) * 0.5f + 0.5f;
  if (xMove || yMove || zMove) {
    // Read afresh so that axes not moved here keep their current value.
    tmpPos = transform().localPosition();
    if (xMove) tmpPos.x = moverSwing(startX, siirtyma, w);
    if (yMove) tmpPos.y = moverSwing(startY, siirtyma, w);
    if (zMove) tmpPos.z = moverSwing(startZ, siirtyma, w);
    transform().setLocalPosition(tmpPos);
  }
  if (xRot || yRot || zRot) {
    // Axes that do not turn keep their start angle (angles read back from a
    // rotation may come out in another but equal form).
    tmpRot = {xRot ? moverSwing(startXRot, kiertyma, w) : startXRot, yRot ? moverSwing(startYRot, kiertyma, w) : startYRot,
              zRot ? moverSwing(startZRot, kiertyma, w) : startZRot};
    transform().setRotation(Euler(tmpRot));
  }
}

}  // namespace zuvo
