#pragma once
// Meteors falling in a menu scene while the Zuvocalypse mode is on: every
// `spawnDelay` seconds a new copy of `meteor` drops from `pudotuskorkeus`
// at a random point within `scatter` of the world origin. The copies are
// not pooled: the meteor template must destroy itself (Destroy10), or they
// would pile up for as long as the menu is open.
//
// Scene fields: spawnDelay, pudotuskorkeus, scatter, meteor.
#include "platform/core/component.h"

namespace zuvo {

class MeteorMenuSpawner : public Component {
 public:
  static void describe(TypeBuilder<MeteorMenuSpawner>& b);

  float spawnDelay = 1.05f;
  float pudotuskorkeus = 20;
  float scatter = 4;
  ObjectRef meteor;

  void Start() override;
  void Spawn();
};

}  // namespace zuvo
