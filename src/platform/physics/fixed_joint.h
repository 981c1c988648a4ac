#pragma once
// Holds two bodies (or a body and the world) rigidly together. See joint.h.
#include "platform/physics/joint.h"

namespace zuvo {

class FixedJoint : public Joint {
 public:
  static void describe(TypeBuilder<FixedJoint>& b) { b.name("FixedJoint").inherit<Joint>(); }

 protected:
  void describeJoint(physics::JointDesc& out) const override { out.type = physics::JointType::Fixed; }
};

}  // namespace zuvo
