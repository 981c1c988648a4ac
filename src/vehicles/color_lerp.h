#pragma once
// A light bar's blink: the material colour swings from `colorFrom` to
// `colorTo` over `duration` seconds and back, on the engine's game time, so
// every bar blinks in step. A `duration` of 0 or less holds `colorFrom`.
#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class MeshRenderer;

class ColorLerp : public Component {
 public:
  static void describe(TypeBuilder<ColorLerp>& b);

  Color colorFrom{1, 0, 0, 1};
  Color colorTo{1, 0.92156863f, 0.015686275f, 1};
  Ref<MeshRenderer> rendi;  // own renderer when unset
  float duration = 0.6f;

  void Start() override;
  void Update() override;

  // The blend at engine time `t`: 0 at t = 0, 1 at `duration`, 0 again at twice it.
  static float blendAt(float t, float duration);
};

}  // namespace zuvo
