#pragma once
// Places pooled bystanders from the scene's civilian pool at its spawn
// points, taken in a shuffled order: every 0.35 s (first after 0.5 s), one
// tick in five at random places nothing, and the tick after the last point
// reshuffles and places nothing. Without a pool in the scene, or with the
// pool out of copies, a tick places nothing.
//
// Scene fields: spawnpoints.
#include <vector>

#include "platform/core/component.h"

namespace zuvo {

class SpawnSystem : public Component {
 public:
  static void describe(TypeBuilder<SpawnSystem>& b);

  std::vector<ObjectRef> spawnpoints;  // scene, shuffled in place
  int i = 0;                           // next point in the shuffled order

  void Start() override;
  void Spawn();
  void Shuffle();

 private:
  bool warnedNoPool_ = false;
};

}  // namespace zuvo
