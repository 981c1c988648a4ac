/*
 * Start records the offset to the target, and LateUpdate swings it around the target by a yaw
 * eased from the rig's present one.
 */
#include "cameras/follow_camera.h"

#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"

namespace zuvo {

void FollowCamera::describe(TypeBuilder<FollowCamera>& b) {
  b.name("FollowCamera").field("target", &FollowCamera::target).field("damping", &FollowCamera::damping);
}

void FollowCamera::Start() {
  if (GameObject* t = target.get()) offset = t->transform().position() - transform().position();
}

void FollowCamera::LateUpdate() {
  GameObject* t = target.get();
  if (!t) return;
  const float yaw = LerpAngle(transform().eulerAngles().y, t->transform().eulerAngles().y, damping * Time::deltaTime());
  const Vec3 at = t->transform().position();
  // The offset points from rig to target, hence the subtraction: (0, -3, 8) at yaw 0 puts the rig
  // 3 above and 8 behind.
  transform().setPosition(at - Euler(0, yaw, 0) * offset);
  transform().lookAt(at);
}

}  // namespace zuvo
