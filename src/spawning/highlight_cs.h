#pragma once
// A colour pulse on a renderer: each frame the material colour swings from
// `fromColor` to `toColor` and back, PingPong over `duration` seconds of
// game time. Switching the object on or off sets `duration` to 2 (a 4 s
// swing).
//
// Scene fields: fromColor, toColor, duration, obuRendi (else its own).
#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class MeshRenderer;

class HighlightCS : public Component {
 public:
  static void describe(TypeBuilder<HighlightCS>& b);

  float duration = 0.8f;
  Color fromColor{1, 0.92156863f, 0.015686275f, 1};
  Color toColor{1, 0, 0, 1};
  Color lerpedColor{1, 0.92156863f, 0.015686275f, 1};
  Ref<MeshRenderer> obuRendi;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // The colour at game time t.
  Color colorAt(float t) const;
};

}  // namespace zuvo
