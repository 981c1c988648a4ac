#pragma once
// A hockey goal's trigger: when the puck (an object named "kiekko" carrying
// KiekkoCS) enters, it tells its lamp ("Goal"), sounds its own horn, slows the
// puck, and 2 s later puts the puck back on its face-off spot. Entries while a
// goal is being handled count for nothing.
//
// Scene fields: lamppu (optional), an AudioSource on the same object (optional).
#include "platform/core/component.h"

namespace zuvo {

class KiekkoCS;

class HockeyGoal : public Component {
 public:
  static void describe(TypeBuilder<HockeyGoal>& b);
  static constexpr float kFaceOffDelay = 2;

  bool maali = false;   // a goal is being handled
  ObjectRef lamppu;     // the goal lamp, told about goals
  Ref<KiekkoCS> kiekko; // the puck that scored

  void OnTriggerEnter(Collider* other) override;

 private:
  static Task FaceOff(Ref<HockeyGoal> self);
};

}  // namespace zuvo
