#pragma once
// Blinks a set of meshes: shown when enabled, then after `delay` seconds on
// for `setBlinkRate` and off for half of it, in turn.
#include <vector>

#include "platform/core/component.h"

namespace zuvo {

class Renderer;

class Blinky : public Component {
 public:
  static void describe(TypeBuilder<Blinky>& b);

  std::vector<Ref<Renderer>> visibleMeshes;
  float setBlinkRate = 0.17f;
  float blinkRate = 0.17f;
  float lastBlink = 0;
  bool renderOn = true;
  bool disabled = true;
  float delay = 2.1f;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Blink(bool state);
  void StartBlinking() { disabled = false; }
};

// Fades its object's material out at `fadeSpeed` alpha a second, then
// removes itself (the object stays, fully transparent). Starting it again
// restarts the fade.
class AlphaFade : public Component {
 public:
  static void describe(TypeBuilder<AlphaFade>& b);

  float fadeSpeed = 0.8f;
  Ref<Renderer> rendi;
  Color tmp;

  void Start() override;
  void Update() override;

 private:
  void apply();
};

}  // namespace zuvo
