#pragma once
// The stage's pursuer spawner: every `delay` seconds (first after 0.2 s),
// in the game phase and while fewer than `maxEnemies` of the pursuers it
// made itself are on the road, it creates `vihu` at the next spawn point in
// turn. A pursuer made here has one life: once wrecked (or switched off) it
// leaves the stage and frees its place, so the spawner replaces wrecks from
// the spawn points and never piles cars up. Pursuers placed in the scene or
// brought by other spawners do not count toward its cap. Each tick writes a
// debug line.
//
// Scene fields: vihu, delay, spawnPoints, maxEnemies.
#include <vector>

#include "platform/core/component.h"

namespace zuvo {

class SpawnerCS : public Component {
 public:
  static void describe(TypeBuilder<SpawnerCS>& b);

  ObjectRef vihu;
  float delay = 3;
  std::vector<ObjectRef> spawnPoints;
  int ransu = 0;
  int maxEnemies = 8;

  void Start() override;
  void Spawn();
  // Its pursuers still on the road.
  int liveCount();

 private:
  std::vector<ObjectRef> made_;
};

}  // namespace zuvo
