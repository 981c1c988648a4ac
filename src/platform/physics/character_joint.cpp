/*
 * Keeps two swing limits and a twist limit in degrees and copies them into a cone-twist joint
 * description. setLimits takes all three values or none, then reports the change through
 * settingsChanged.
 */
#include "platform/physics/character_joint.h"

#include "platform/physics/component_checks.h"

namespace zuvo {

namespace checks = physics_checks;

namespace {
// NaN fails both comparisons, so it is refused like any value out of range.
bool inHalfTurn(float degrees) { return degrees >= 0 && degrees <= 180; }
}  // namespace

void CharacterJoint::describe(TypeBuilder<CharacterJoint>& b) {
  b.name("CharacterJoint")
      .inherit<Joint>()
      .field("swing1Limit", &CharacterJoint::swing1_)
      .field("swing2Limit", &CharacterJoint::swing2_)
      .field("twistLimit", &CharacterJoint::twist_)
      .validate([](const CharacterJoint& j, std::vector<std::string>& errors) {
        // One message names all three fields, so the loop stops at the first bad value instead of
        // repeating it.
        for (float v : {j.swing1_, j.swing2_, j.twist_})
          if (!inHalfTurn(v)) {
            errors.push_back("swing1Limit, swing2Limit and twistLimit must be in 0..180");
            break;
          }
      });
}

void CharacterJoint::setLimits(float swing1Degrees, float swing2Degrees, float twistDegrees) {
  if (!inHalfTurn(swing1Degrees) || !inHalfTurn(swing2Degrees) || !inHalfTurn(twistDegrees)) {
    checks::warn(*this, "limits must be in 0..180 degrees; kept the previous ones");
    return;
  }
  swing1_ = swing1Degrees;
  swing2_ = swing2Degrees;
  twist_ = twistDegrees;
  settingsChanged();
}

void CharacterJoint::describeJoint(physics::JointDesc& out) const {
  out.type = physics::JointType::ConeTwist;
  out.swingSpan1 = swing1_;
  out.swingSpan2 = swing2_;
  out.twistSpan = twist_;
}

}  // namespace zuvo
