#pragma once
// The impact of a UFO's laser shot: when it appears, every "Player" within
// `damageRadius` is hit once (the moon buggy's GotHit; any other player
// vehicle gets the "GotHit" message its controller answers), then the impact
// object removes itself. With `debugNoDamage` it harms nobody.
//
// Scene fields: damageRadius (0.85), debugNoDamage.
#include <vector>

#include "platform/core/component.h"

namespace zuvo {

class Collider;

class UfoBulletCS : public Component {
 public:
  static void describe(TypeBuilder<UfoBulletCS>& b);

  float damageRadius = 0.85f;
  bool debugNoDamage = false;  // scene

  void Start() override;

 private:
  std::vector<Collider*> touched_;
};

}  // namespace zuvo
