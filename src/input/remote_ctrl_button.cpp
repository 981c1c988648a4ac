/*
 * Drops the object on "Click" and lets Update ease it back, with `clicked` marking the time in
 * between.
 */
#include "input/remote_ctrl_button.h"

#include <cmath>

#include "platform/core/clock.h"
#include "platform/core/transform.h"
#include "platform/math/mathf.h"

namespace zuvo {

namespace {
constexpr float kRestSnap = 0.01f;
}  // namespace

void RemoteCtrlButton::describe(TypeBuilder<RemoteCtrlButton>& b) {
  b.name("RemoteCtrlButton")
      .field("offset", &RemoteCtrlButton::offset)
      .field("speed", &RemoteCtrlButton::speed)
      .message("Click", &RemoteCtrlButton::Click);
}

void RemoteCtrlButton::Awake() { startPos = transform().localPosition().y; }

void RemoteCtrlButton::Click() {
  // A second click during the return is ignored, so offsets don't add up.
  if (clicked) return;
  Vec3 p = transform().localPosition();
  p.y -= offset;
  transform().setLocalPosition(p);
  clicked = true;
}

void RemoteCtrlButton::Update() {
  if (!clicked) return;
  Vec3 p = transform().localPosition();
  p.y = Lerp(p.y, startPos, speed * Time::deltaTime());
  // Easing alone only nears the rest height. At speed 10 and 0.02 s frames the gap shrinks by a
  // fifth each time: 0.08, 0.064, 0.0512, and snaps shut on the tenth frame.
  if (std::fabs(p.y - startPos) < kRestSnap) {
    p.y = startPos;
    clicked = false;
  }
  transform().setLocalPosition(p);
}

}  // namespace zuvo
