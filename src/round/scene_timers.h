#pragma once
// Screens that move on by themselves: after `delay` seconds of game time the
// scene `whereTo` loads (Onwards, a named delayed call). Goto leads the boot
// scene to "splash"; SplashScreen2 is a short second splash before "title".
#include <string>

#include "platform/core/component.h"

namespace zuvo {

class TimedSceneChange : public Component {
 public:
  static void describe(TypeBuilder<TimedSceneChange>& b);

  std::string whereTo;
  float delay = 0;

  // Time scale 1, then Onwards after `delay`.
  void Start() override;
  virtual void Onwards();

 protected:
  TimedSceneChange(std::string whereTo_, float delay_) : whereTo(std::move(whereTo_)), delay(delay_) {}
};

class Goto : public TimedSceneChange {
 public:
  static void describe(TypeBuilder<Goto>& b) { b.name("Goto").inherit<TimedSceneChange>(); }
  Goto() : TimedSceneChange("splash", 0.5f) {}
};

class SplashScreen2 : public TimedSceneChange {
 public:
  static void describe(TypeBuilder<SplashScreen2>& b) { b.name("SplashScreen2").inherit<TimedSceneChange>(); }
  SplashScreen2() : TimedSceneChange("title", 1.0f) {}
};

}  // namespace zuvo
