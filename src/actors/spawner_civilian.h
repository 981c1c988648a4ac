#pragma once
// Creates straight-line bystanders: every `delay` seconds, while the round
// runs and fewer than `maxCivilians` civilians live, a random template of
// `vihu` at a random spawn point, turned to look at the end point of the
// same index. A spawn point without a matching end point keeps its own
// facing; with no spawn points or no templates nothing is made.
//
// Scene fields: vihu, delay, spawnPoints, endPoints, maxCivilians.
#include <vector>

#include "platform/core/component.h"

namespace zuvo {

class SpawnerCivilian : public Component {
 public:
  static void describe(TypeBuilder<SpawnerCivilian>& b);

  std::vector<ObjectRef> vihu;         // scene: bystander templates
  float delay = 1.5f;
  std::vector<ObjectRef> spawnPoints;  // scene, paired by index with endPoints
  std::vector<ObjectRef> endPoints;    // scene
  int spawned = 0;
  int maxCivilians = 8;
  int i = 0;  // cycles through the spawn points; does not choose them

  void Start() override;
  void Spawn();
};

}  // namespace zuvo
