#pragma once
// The Light component. A directional light shines along its object's +z
// (one per frame: the first enabled one in creation order; it alone casts
// shadows). Point lights shine from the object's position up to `range`
// metres; the 8 nearest to the main camera light the frame. Without a
// directional Light the scene's "sun" setting, if any, is used.
#include "platform/core/component.h"

namespace zuvo {

enum class LightType { Directional, Point };

class Light : public Component {
 public:
  static void describe(TypeBuilder<Light>& b);
  void OnEnable() override;

  LightType type = LightType::Directional;
  Color color = Color::white();
  float intensity = 1;
  float range = 10;           // point lights, metres
  bool shadows = true;        // directional lights, at quality level 1
  float shadowStrength = 1;   // 0 = invisible shadows, 1 = ambient only in shadow
};

}  // namespace zuvo
