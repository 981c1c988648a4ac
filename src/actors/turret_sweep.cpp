/*
 * Swings an object's yaw along a sine wave around the heading it had in Start, advancing by
 * accumulated frame time.
 */
#include "actors/turret_sweep.h"

#include <cmath>

#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/math/quaternion.h"

namespace zuvo {

void TurretSweep::describe(TypeBuilder<TurretSweep>& b) {
  b.name("TurretSweep")
      .field("arc", &TurretSweep::arc)
      .field("period", &TurretSweep::period)
      .validate([](const TurretSweep& s, std::vector<std::string>& errors) {
        // The period is a divisor in Update, so 0 must not get through; the negated test rejects
        // NaN as well.
        if (!(s.period > 0)) errors.push_back("period must be above 0");
        if (!(s.arc >= 0 && s.arc <= 360)) errors.push_back("arc must be 0..360 degrees");
      });
}

void TurretSweep::Start() { startYaw_ = transform().eulerAngles().y; }

void TurretSweep::Update() {
  elapsed_ += Time::deltaTime();
  const float phase = std::sin(elapsed_ / period * 6.28318531f);
  const Vec3 e = transform().eulerAngles();
  // With arc 60 and period 6, the yaw is 30 degrees past the start at 1.5 s, back at the start at
  // 3 s and 30 degrees short of it at 4.5 s.
  transform().setRotation(Euler(e.x, startYaw_ + phase * arc * 0.5f, e.z));
}

}  // namespace zuvo
