#pragma once
// Leans a part into a turn. `tilt` rolls a car body about its forward axis
// and `tires` swings the front tyres about their up axis, both from the
// player's steering keys (right wins when both are held); `AI` and `auto`
// roll a body from its own change of heading since the last frame (a turn of
// 0.5 to 20 degrees in one frame). Nothing moves while the vehicle root is a
// parked car, or, for the heading kinds, while `disabled`.
//
// Scene fields: tiltType, smooth, tiltAngle, myRoot, disabled.
#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

enum class TiltType { tilt = 0, AI = 1, tires = 2, auto_ = 3 };

class TiltCS : public Component {
 public:
  static void describe(TypeBuilder<TiltCS>& b);

  TiltType tiltType = TiltType::tilt;
  float smooth = 2;
  float tiltAngle = 30;
  float tilttaus = 0;
  ObjectRef myRoot;
  Vec3 prevRot;
  float deltaRot = 0;
  bool disabled = false;
  float tiltAroundZ = 0;
  Quat target;

  void Start() override;
  void Update() override;

  // -1, 0 or +1 from a heading change in degrees (already wrapped to [-180, 180]).
  static float leanFromTurn(float deltaDegrees);

 private:
  bool rootIsParked() const;
};

}  // namespace zuvo
