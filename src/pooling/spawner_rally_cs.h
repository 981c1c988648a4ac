#pragma once
// The rally stages' opponent spawner: every `delay` seconds, while the round
// runs and fewer than `maxEnemies` enemies live, it picks a spawn point
// (preferring ready ones, a bounded number of picks) and creates a random
// opponent there: a police car with probability `copsPercent`, which rises
// with the round time, else one of the traffic and rally opponents. A list
// left empty in the scene yields from the other; with no templates or no
// spawn points it spawns nothing.
//
// Scene fields: vihuRandom, cops, delay, spawnPoints, maxEnemies, heightOffset.
#include <vector>

#include "platform/core/component.h"

namespace zuvo {

class ObstacleSpawnpoint;

class SpawnerRallyCS : public Component {
 public:
  static void describe(TypeBuilder<SpawnerRallyCS>& b);

  std::vector<ObjectRef> vihuRandom;
  std::vector<ObjectRef> cops;
  std::vector<ObjectRef> vihuMix;
  float delay = 3;
  std::vector<Ref<ObstacleSpawnpoint>> spawnPoints;
  int spawned = 0;
  int maxEnemies = 8;
  float copsPercent = 0;
  int ransu = 0;
  float heightOffset = 0.5f;
  int maxTries = 10;

  void Start() override;
  void Update() override;

  void SpawnRandom();
  void SpawnCops();

  // The police share at round time `t`.
  static float copsPercentAt(float t);

 private:
  void create(const std::vector<ObjectRef>& from, ObstacleSpawnpoint& point);
};

}  // namespace zuvo
