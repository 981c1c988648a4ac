#pragma once
// A prop that blows up when touched (gas cylinders, drums): the player's
// touch always sets it off, a pursuer's only above a creeping speed. It
// scores `value` for the player, leaves `exploPrefab` and is destroyed. It
// goes off once, however many contacts arrive in the same step.
//
// Scene fields: exploPrefab, value.
#include "platform/core/component.h"

namespace zuvo {

class Explodable : public Component {
 public:
  static void describe(TypeBuilder<Explodable>& b);

  ObjectRef exploPrefab;
  int value = 1;
  bool spent = false;

  void OnCollisionEnter(const Collision& collision) override;
  void Explode();
};

}  // namespace zuvo
