#pragma once
// Places the Zuvocalypse tank: outside the mode (stored "Zuvocalypse" at
// most 0), or with no spots, it removes itself as it wakes. At start it picks
// one of `possibleSpots` at random, drops it onto the ground below (a ray
// from 10 units above, against the ground layer) raised by half the spot's
// collider height, or `heightOffset` without one, and creates `tank` there
// unrotated.
//
// Scene fields: tank, possibleSpots, heightOffset.
#include <vector>

#include "platform/core/component.h"

namespace zuvo {

class Collider;

class TankSpawn : public Component {
 public:
  static void describe(TypeBuilder<TankSpawn>& b);

  ObjectRef tank;                      // scene
  std::vector<ObjectRef> possibleSpots;  // scene
  ObjectRef spawnSpot;
  Ref<Collider> spawnSpotCol;
  float heightOffset = 0.3f;

  void Awake() override;
  void Start() override;
};

}  // namespace zuvo
