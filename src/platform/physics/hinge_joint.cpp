/*
 * Supplies the hinge kind and its angle range to the joint base. Limits are checked by the field
 * validator and by the setter, and reach the physics world when the base next builds the joint
 * through describeJoint.
 */
#include "platform/physics/hinge_joint.h"

#include "platform/physics/component_checks.h"

namespace zuvo {

namespace checks = physics_checks;

void HingeJoint::describe(TypeBuilder<HingeJoint>& b) {
  b.name("HingeJoint")
      .inherit<Joint>()
      .field("useLimits", &HingeJoint::useLimits_)
      .field("minLimit", &HingeJoint::minLimit_)
      .field("maxLimit", &HingeJoint::maxLimit_)
      .validate([](const HingeJoint& j, std::vector<std::string>& errors) {
        checks::requireFinite(errors, "minLimit", j.minLimit_);
        checks::requireFinite(errors, "maxLimit", j.maxLimit_);
        if (j.minLimit_ > j.maxLimit_) errors.push_back("minLimit must not exceed maxLimit");
      });
}

void HingeJoint::setLimits(bool use, float minDegrees, float maxDegrees) {
  // Finiteness comes first because a NaN makes the comparison below false and would pass as a
  // valid range.
  if (!checks::finite(*this, "minLimit", minDegrees) || !checks::finite(*this, "maxLimit", maxDegrees)) return;
  if (minDegrees > maxDegrees) {
    checks::warn(*this, "minLimit exceeds maxLimit; kept the previous limits");
    return;
  }
  useLimits_ = use;
  minLimit_ = minDegrees;
  maxLimit_ = maxDegrees;
  // Drops the live joint, so the next sync builds one with these limits.
  settingsChanged();
}

void HingeJoint::describeJoint(physics::JointDesc& out) const {
  out.type = physics::JointType::Hinge;
  out.useLimits = useLimits_;
  out.lowerAngle = minLimit_;
  out.upperAngle = maxLimit_;
}

}  // namespace zuvo
