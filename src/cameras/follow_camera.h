#pragma once
// A rig that follows its target from a fixed offset, turning with the
// target's heading through a damped yaw, and looks at it. Author it straight
// behind the target (the offset must have no yaw of its own), or the damped
// yaw feeds back through the look-at and the rig keeps spinning.
#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class FollowCamera : public Component {
 public:
  static void describe(TypeBuilder<FollowCamera>& b);

  ObjectRef target;  // scene
  float damping = 1;
  Vec3 offset;       // target position minus own position, taken before the first frame

  void Start() override;
  void LateUpdate() override;
};

}  // namespace zuvo
