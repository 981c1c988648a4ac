#pragma once
// A creature flying a straight line along its forward vector at `speed`,
// every physics step; past z 130 it jumps back to where it started.
//
// Scene fields: rb (else its own body), speed (17).
#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class Rigidbody;

class FlyingCreature : public Component {
 public:
  static void describe(TypeBuilder<FlyingCreature>& b);

  Ref<Rigidbody> rb;  // scene
  float speed = 17;
  Vec3 startspot;

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace zuvo
