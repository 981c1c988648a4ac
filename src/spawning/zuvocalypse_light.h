#pragma once
// Turns a light the apocalypse red: every frame, in the Zuvocalypse mode or
// on the "aftermath" stage (the active scene's name), the light takes
// `zuvocalypseColor` at `zuvocalypseIntensity`, otherwise the colour it
// started with at `origIntensity`. Meant for a stage's fill light, never its
// sun.
//
// Scene fields: myLight (else its own), zuvocalypseColor, origIntensity,
// zuvocalypseIntensity.
#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class Light;

class ZuvocalypseLight : public Component {
 public:
  static void describe(TypeBuilder<ZuvocalypseLight>& b);

  Ref<Light> myLight;
  Color origColor = Color::white();
  Color zuvocalypseColor{0.749f, 0.349f, 0.259f, 1};
  float origIntensity = 2;
  float zuvocalypseIntensity = 6;

  void Start() override;
  void Update() override;

 private:
  bool onAftermath_ = false;
};

}  // namespace zuvo
