#pragma once
// The mode's rain of meteors: in the Zuvocalypse mode, every `spawnDelay`
// seconds while a player exists and the round runs, a pooled meteor drops
// from `pudotuskorkeus` above the player, scattered by whole metres
// (-scatter..scatter-1 on each horizontal axis), and one tick in ten also
// places a pooled police car where the round manager last sampled the
// player, facing where the player is now. No police car comes before this
// round's first sample, nor while the player is within sqrt(80) m of that
// sample (standing still earns no police). Outside the mode it removes
// itself. Exhausted pools skip quietly.
//
// Scene fields: spawnDelay, pudotuskorkeus, scatter.
#include "platform/core/component.h"

namespace zuvo {

class ZuvocalypseSpawner : public Component {
 public:
  static void describe(TypeBuilder<ZuvocalypseSpawner>& b);

  float spawnDelay = 1.6f;
  int pudotuskorkeus = 32;
  int scatter = 4;
  ObjectRef player;
  bool playerFound = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void Spawn();
  void DropMeteor();
  void PlacePolice();
};

}  // namespace zuvo
