#pragma once
// A prop that lets something out once when hit (a vending machine's cans, a
// mailbox lid): the first contact of the player or a pursuer, or of anything
// faster than `minMagnitude`, creates `spawnablePrefab` `heightOffset` above
// the prop, unrotated.
//
// Scene fields: spawnablePrefab, minMagnitude, heightOffset.
#include "platform/core/component.h"

namespace zuvo {

class SpawnOnCollisionCS : public Component {
 public:
  static void describe(TypeBuilder<SpawnOnCollisionCS>& b);

  ObjectRef spawnablePrefab;
  float minMagnitude = 5;
  float heightOffset = 2;
  bool done = false;

  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace zuvo
