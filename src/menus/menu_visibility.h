#pragma once
// Small screen helpers: BlackScreen hides its cover when the scene starts;
// CurrentVisibility tells whether its object is drawn by a camera;
// FadeInOut does nothing (kept so scenes that carry it load).
#include "platform/core/component.h"

namespace zuvo {

class BlackScreen : public Component {
 public:
  static void describe(TypeBuilder<BlackScreen>& b) { b.name("BlackScreen"); }
  void Start() override;
};

class CurrentVisibility : public Component {
 public:
  static void describe(TypeBuilder<CurrentVisibility>& b) { b.name("CurrentVisibility"); }
  bool isVisible = false;
  void OnBecameVisible() override { isVisible = true; }
  void OnBecameInvisible() override { isVisible = false; }
  bool isVis() const { return isVisible; }
};

class FadeInOut : public Component {
 public:
  static void describe(TypeBuilder<FadeInOut>& b) { b.name("FadeInOut"); }
};

}  // namespace zuvo
