#pragma once
// A plain timed spawner: every `delay` seconds (first after 0.2 s) it
// creates `vihu` at the next spawn point in turn, whatever the round state
// and however many it made before. Keep it for things that clear themselves
// away. Without a template or points it creates nothing.
//
// Scene fields: vihu, delay, spawnPoints.
#include <vector>

#include "platform/core/component.h"

namespace zuvo {

class Spawner : public Component {
 public:
  static void describe(TypeBuilder<Spawner>& b);

  ObjectRef vihu;
  float delay = 1.5f;
  std::vector<ObjectRef> spawnPoints;
  int ransu = 0;
  int spawned = 0;

  void Start() override;
  void Spawn();
};

}  // namespace zuvo
