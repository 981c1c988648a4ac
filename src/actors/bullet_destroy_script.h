#pragma once
// A pooled bullet's lifetime: each time it is switched on it plays
// `partikkeli` and goes back into its pool `lifespan` seconds later, or at
// once when it hits something tagged "breakable", which is sent "GotHit"
// with 1 (a send that expects an answer: the log says when nothing answers)
// while `myAudio` plays. Other contacts leave it flying. Switched off, it
// drops its pending calls.
//
// Scene fields: lifespan, partikkeli, myAudio. Named call: Destroy.
#include "platform/core/component.h"

namespace zuvo {

class AudioSource;
class ParticleSystem;

class BulletDestroyScript : public Component {
 public:
  static void describe(TypeBuilder<BulletDestroyScript>& b);

  float lifespan = 2;
  Ref<ParticleSystem> partikkeli;  // scene
  Ref<AudioSource> myAudio;        // scene, optional

  void OnEnable() override;
  void OnDisable() override;
  void OnCollisionEnter(const Collision& collision) override;

  void Destroy();
};

}  // namespace zuvo
