/*
 * Swings an object around the local position that Start records. Update blends from that recorded
 * start, not from the last result, so rounding does not pile up over time.
 */
#include "progress/mover_cs.h"

#include <cmath>
#include <numbers>

#include "platform/core/clock.h"
#include "platform/core/transform.h"

namespace zuvo {

float moverWeight(float t, float cyclesPerSecond) {
  // Maps the cosine's -1..1 onto 0..1: at 0.1 cycles per second, t = 2.5 gives 0.5 and t = 5 gives
  // 0.
  return std::cos(t * cyclesPerSecond * 2.0f * std::numbers::pi_v<float>) * 0.5f + 0.5f;
}

void MoverCS::describe(TypeBuilder<MoverCS>& b) {
  b.name("MoverCS")
      .field("xSiirtyma", &MoverCS::xSiirtyma)
      .field("ySiirtyma", &MoverCS::ySiirtyma)
      .field("zSiirtyma", &MoverCS::zSiirtyma)
      .field("xNopeus", &MoverCS::xNopeus)
      .field("yNopeus", &MoverCS::yNopeus)
      .field("zNopeus", &MoverCS::zNopeus);
}

void MoverCS::Start() {
  const Vec3 p = transform().localPosition();
  startX = p.x;
  startY = p.y;
  startZ = p.z;
}

void MoverCS::Update() {
  const float t = Time::realtimeSinceStartup();
  Vec3 p = transform().localPosition();
  if (xSiirtyma != 0) {
    xWeight = moverWeight(t, xNopeus);
    // Start 2 with displacement 4 and weight 0.5 gives 6 * 0.5 + 2 * 0.5 = 4.
    p.x = (startX + xSiirtyma) * xWeight + startX * (1 - xWeight);
  }
  if (ySiirtyma != 0) {
    yWeight = moverWeight(t, yNopeus);
    p.y = (startY + ySiirtyma) * yWeight + startY * (1 - yWeight);
  }
  if (zSiirtyma != 0) {
    zWeight = moverWeight(t, zNopeus);
    p.z = (startZ + zSiirtyma) * zWeight + startZ * (1 - zWeight);
  }
  transform().setLocalPosition(p);
}

}  // namespace zuvo
