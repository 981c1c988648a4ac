#pragma once
// A parked car waiting to be blown aside. Its body is held kinematic until
// something other than the ground or harmless wreckage hits it (or a blast
// sends "Bump"); then it turns loose at 500 kg and is thrown away from what
// hit it. The scenes may keep the body switched off until then (so the
// navigation bake counts the car as a fixed blocker); the bump switches it on.
//
// Scene fields: rb. Message: "Bump".
#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class Rigidbody;

class CarExploder : public Component {
 public:
  static void describe(TypeBuilder<CarExploder>& b);

  bool bump = false;
  ObjectRef bumper;  // what hit it; reads empty once that object is gone
  float impakti = 0;  // relative speed of the last contact
  Vec3 suunta;        // forward direction of the last thing that touched it
  Ref<Rigidbody> rb;

  void Awake() override;
  void OnCollisionEnter(const Collision& collision) override;
  void Bump();

 protected:
  // The body switched on and loose at the bumped mass; null without one.
  Rigidbody* loosen();
  virtual void burst();
};

}  // namespace zuvo
