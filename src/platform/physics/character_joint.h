#pragma once
// A ball joint for ragdoll limbs: the body swings within a cone around `axis`
// (two half-angles) and twists about it within a limit, in degrees. See joint.h.
//
// Scene fields: swing1Limit, swing2Limit, twistLimit (45 each, 0..180), and
// those of every joint.
#include "platform/physics/joint.h"

namespace zuvo {

class CharacterJoint : public Joint {
 public:
  static void describe(TypeBuilder<CharacterJoint>& b);

  float swing1Limit() const { return swing1_; }
  float swing2Limit() const { return swing2_; }
  float twistLimit() const { return twist_; }
  // Each in 0..180; otherwise logged and kept.
  void setLimits(float swing1Degrees, float swing2Degrees, float twistDegrees);

 protected:
  void describeJoint(physics::JointDesc& out) const override;

 private:
  float swing1_ = 45.0f;
  float swing2_ = 45.0f;
  float twist_ = 45.0f;
};

}  // namespace zuvo
