#pragma once
// Lets the body turn about `axis` only (doors, flaps), optionally within
// limits in degrees. See joint.h.
//
// Scene fields: useLimits (false), minLimit (-45), maxLimit (45), and those of
// every joint.
#include "platform/physics/joint.h"

namespace zuvo {

class HingeJoint : public Joint {
 public:
  static void describe(TypeBuilder<HingeJoint>& b);

  bool useLimits() const { return useLimits_; }
  float minLimit() const { return minLimit_; }
  float maxLimit() const { return maxLimit_; }
  // min <= max, both finite; otherwise logged and kept.
  void setLimits(bool use, float minDegrees, float maxDegrees);

 protected:
  void describeJoint(physics::JointDesc& out) const override;

 private:
  bool useLimits_ = false;
  float minLimit_ = -45.0f;
  float maxLimit_ = 45.0f;
};

}  // namespace zuvo
