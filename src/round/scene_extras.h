#pragma once
// Three small scene components: LevelName shows the active scene's name in
// capitals on its own text; ReEnabler switches `myTarget` back on when its
// object leaves every camera's view; Core holds per-scene settings that
// nothing reads.
#include <string>

#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class TextMesh;

class LevelName : public Component {
 public:
  static void describe(TypeBuilder<LevelName>& b) { b.name("LevelName"); }
  std::string levelname = "mall";
  Ref<TextMesh> tm;
  void Start() override;
};

class ReEnabler : public Component {
 public:
  static void describe(TypeBuilder<ReEnabler>& b) { b.name("ReEnabler").field("myTarget", &ReEnabler::myTarget); }
  ObjectRef myTarget;
  void OnBecameInvisible() override;
};

class Core : public Component {
 public:
  static void describe(TypeBuilder<Core>& b);
  Vec3 gravity{0, -15, 0};
  int top = 280, bottom = -280, left = -280, right = 280;
  bool restarted = false;
  static inline float playerSpeed = 5;
  static inline float enemySpeed = 16;
};

}  // namespace zuvo
