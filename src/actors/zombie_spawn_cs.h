#pragma once
// The mode's zombie spawner on every stage: in the Zuvocalypse mode it
// samples where the player is every `delay` seconds (first after half a
// delay) and raises a zombie there half a period later, while the round
// runs; outside the mode it removes itself. Nothing rises before the first
// sample of this stage load, and these zombies count toward no cap.
//
// Scene fields: vihu, delay.
#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class ZombieSpawnCS : public Component {
 public:
  static void describe(TypeBuilder<ZombieSpawnCS>& b);

  ObjectRef vihu;
  ObjectRef pelaaja;
  float delay = 2.3f;
  Vec3 paikka;
  bool playerFound = false;
  bool sampled = false;  // paikka holds a sample taken on this stage load

  void Awake() override;
  void Start() override;
  void Update() override;
  void Tracking();
  void Spawn();
};

}  // namespace zuvo
