#pragma once
// A prop that bursts into flame when hit: a player or a pursuer touching it,
// or anything hitting it faster than `minMagnitude`, lights `firePrefab` on
// the ground under the prop and throws every body within `radius` of that
// spot. It fires again on every later such contact.
//
// Scene fields: firePrefab, radius, power, minMagnitude.
#include "platform/core/component.h"

namespace zuvo {

class SetFireOnCollisionCS : public Component {
 public:
  static void describe(TypeBuilder<SetFireOnCollisionCS>& b);

  ObjectRef firePrefab;
  float radius = 5;
  int power = 30000;
  float minMagnitude = 15;

  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace zuvo
