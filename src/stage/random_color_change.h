#pragma once
// A blinking prop: when started it waits a random 0.5-0.74 s between colour
// changes and each time paints its renderer one of `colors` at random. With
// no colours or no renderer it stays as it is.
//
// Scene fields: rendi (optional, own renderer when unset), colors.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace zuvo {

class MeshRenderer;

class RandomColorChangeCS : public Component {
 public:
  static void describe(TypeBuilder<RandomColorChangeCS>& b);

  Ref<MeshRenderer> rendi;
  std::vector<Color> colors;
  float delay = 0.6f;

  void Start() override;
  void ChangeColor();
};

}  // namespace zuvo
