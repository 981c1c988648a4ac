#pragma once
// A goal lamp on its pole: each "Goal" lights it for `kesto` seconds, its
// colour swinging between yellow and red (one way every `hehkunopeus`
// seconds) with the light cone `valo` shown, then it goes back to white with
// the cone hidden. It counts the goals at this lamp this round and keeps
// "LattyyPussiin" (any goal) and "mostGoals" (most at one lamp) stored.
//
// Scene fields: lamppuRendi, valo (both optional), kesto, hehkunopeus.
#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class MeshRenderer;
class Renderer;

class Maalilamppu : public Component {
 public:
  static void describe(TypeBuilder<Maalilamppu>& b);
  static constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};
  static constexpr Color kRed{1, 0, 0, 1};

  Ref<MeshRenderer> lamppuRendi;
  float kesto = 3;          // seconds of glow after a goal
  float hehkunopeus = 0.6f; // seconds per one-way colour blend
  float valoTimer = 0;      // glow left
  Ref<Renderer> valo;       // the light cone
  Color lerpedColor = kYellow;
  int currentGoalCount = 0;

  void Start() override;
  void Update() override;
  void Goal();

 private:
  void showCone(bool on);
};

}  // namespace zuvo
