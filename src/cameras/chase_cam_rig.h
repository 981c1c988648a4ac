#pragma once
// The chase camera's rig: follows the object tagged "Player" from behind and
// above, easing its position and looking at the vehicle. It takes whichever
// object carries the tag now, so a stolen car is followed as soon as it is
// retagged, and snaps into place when it takes a new target.
#include "platform/core/component.h"

namespace zuvo {

class ChaseCamRig : public Component {
 public:
  static void describe(TypeBuilder<ChaseCamRig>& b);

  float distance = 9;        // behind the vehicle, metres
  float height = 4.5f;       // above it
  float lookHeight = 1;      // the point looked at, above the vehicle's pivot
  float followSpeed = 4;     // easing rate of the position, per second
  ObjectRef target;

  void LateUpdate() override;

 private:
  Vec3 wanted(const Transform& t) const;
};

}  // namespace zuvo
