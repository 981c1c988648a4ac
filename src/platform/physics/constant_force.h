#pragma once
// A force and torque applied to the Rigidbody on the same object every step
// while the component is enabled and its object active (rockets, thrusters).
// The four values are plain fields: change them at any time, the next step
// uses them. Non-finite values are logged and count as zero.
//
// Scene fields: force, relativeForce (body axes), torque, relativeTorque
// (body axes), all [0,0,0]; newtons and newton-metres.
#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class ConstantForce : public Component {
 public:
  static void describe(TypeBuilder<ConstantForce>& b);

  void OnEnable() override;
  void OnDisable() override;
  void onDoom() override;

  Vec3 force;
  Vec3 relativeForce;
  Vec3 torque;
  Vec3 relativeTorque;

  // For the physics module: hands the values to the body before a step.
  void applyToBody();

 private:
  void clearFromBody();
  bool warned_ = false;  // logged the current bad values already
};

}  // namespace zuvo
