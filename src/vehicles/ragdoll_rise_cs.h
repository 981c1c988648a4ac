#pragma once
// On every bone of a ragdoll (the bone root "Armature" included): once the
// ragdoll rises, the bone turns toward its standing rotation, and the root
// also moves toward its standing place, until the ragdoll is replaced.
//
// Scene fields: posSpeed (9), rotSpeed (2), both rates per second.
#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class RagdollRiseCS : public Component {
 public:
  static void describe(TypeBuilder<RagdollRiseCS>& b);

  bool activated = false;
  Vec3 destPos;
  Quat destRot = Quat::identity();
  float posSpeed = 9;
  float rotSpeed = 2;

  // Heads for the standing pose. The root bone "Armature" heads instead for
  // the point above its child "hips" at height 1.27 (its own place when it
  // has no "hips").
  void Rise(Vec3 position, Quat rotation);
  void Deactivate() { activated = false; }
  void Update() override;
};

// One step of the blend toward `target`: the normalized component-wise blend
// with t clamped to [0, 1], taking `target` or its negation, whichever lies in
// the same hemisphere as `current` (the same rotation; the blend then takes the
// short way and never passes near zero length).
Quat blendRotationToward(Quat current, Quat target, float t);

}  // namespace zuvo
