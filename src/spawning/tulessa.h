#pragma once
// A fire that may burn on a prop in the Zuvocalypse mode: at start, with
// probability `chance`, a copy of `firePrefab` becomes a child of the prop,
// `height` metres above it. Outside the mode it removes itself.
//
// Scene fields: firePrefab, height, chance.
#include "platform/core/component.h"

namespace zuvo {

class Tulessa : public Component {
 public:
  static void describe(TypeBuilder<Tulessa>& b);

  ObjectRef firePrefab;
  float height = 2;
  float chance = 0.4f;

  void Awake() override;
  void Start() override;
};

}  // namespace zuvo
