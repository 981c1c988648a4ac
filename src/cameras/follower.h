#pragma once
// The classic camera rig ("mainCamRoot"): follows its target and leads it
// along its direction of travel by zOffset (negative trails it). It updates
// after every frame, so it sees the vehicle's final position, or in the
// physics step on the stages with direct controls. Frozen while the round is
// over; while the player is blocked it keeps easing toward its last wanted
// position. A rig without a target skips its update until one turns up.
#include <string>

#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class Follower : public Component {
 public:
  static void describe(TypeBuilder<Follower>& b);

  ObjectRef target;        // scene, else found
  float xOffset = 0;       // not used
  float zOffset = 0;       // scene
  float height = 0;        // not used
  Vec3 targetPrevPos;
  bool smooth = true;
  float smoothSpeed = 6;
  float origSpeed = 0;
  Vec3 dir;                // unit direction of the target's last movement
  Vec3 wantedPos;
  bool useFixedUpdate = false;

  void Start() override;
  void LateUpdate() override;
  void FixedUpdate() override;

  void UseFixed(bool use) { useFixedUpdate = use; }
  // Takes the round manager's target when the rig has none.
  void FindTarget();
  // Follows `t` from now on (its travel counts from where it is now).
  void SetTarget(Transform* t);

 private:
  void follow(float dt);
  bool reportedMissing_ = false;
};

}  // namespace zuvo
