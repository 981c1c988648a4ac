#pragma once
// The cemetery's zombie spawner: every `delay` seconds (first after one
// delay), while the round runs and fewer than `maxZombies` of its own
// zombies walk, a zombie rises at a random spawn point. Only the zombies it
// raised count toward its cap; the mode's zombies come on top. Without a
// template or spawn points it raises nothing (a log line says so).
//
// Scene fields: vihu, delay, spawnPoints, maxZombies.
#include <vector>

#include "platform/core/component.h"

namespace zuvo {

class CemeteryZombies : public Component {
 public:
  static void describe(TypeBuilder<CemeteryZombies>& b);

  ObjectRef vihu;
  float delay = 1.6f;
  std::vector<ObjectRef> spawnPoints;
  int spawned = 0;
  int maxZombies = 32;

  void Start() override;
  void Spawn();
};

}  // namespace zuvo
