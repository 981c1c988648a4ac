#pragma once
// A lap gate: a trigger volume with its own renderer, numbered along the
// circuit (0 is the start and finish line). When the player's vehicle, or
// any part of its hierarchy, drives through, the round manager hears which
// gate it was; anything else passes unnoticed. The round manager colours the
// gate to take next green and the others red.
//
// Scene fields: porttinumero.
#include "platform/core/component.h"

namespace zuvo {

class CheckpointCS : public Component {
 public:
  static void describe(TypeBuilder<CheckpointCS>& b);

  int porttinumero = 0;  // scene: the gate's number, 0..N-1 in driving order

  void OnTriggerEnter(Collider* other) override;
};

}  // namespace zuvo
