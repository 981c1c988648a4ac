#pragma once
// A prop that gives way: each hit (anything for a light obstacle, only a tank
// for a heavy one) or blast ("Bump") knocks it loose with a small push; after
// `hitpoints` hits it turns explosive and is destroyed 10 s later. Nothing
// happens once the round is over.
//
// Scene fields: heavy, hitpoints. Message: "Bump".
#include "platform/core/component.h"

namespace zuvo {

class Obstacle : public Component {
 public:
  static void describe(TypeBuilder<Obstacle>& b);

  bool heavy = false;
  int hitpoints = 3;

  void OnCollisionEnter(const Collision& collision) override;
  void Bump();
};

}  // namespace zuvo
