#pragma once
// A present on the ground: each activation tips it at a random angle, gives
// it a random wrapping from `colors`, makes `birthParticle` and puts it away
// after `lifespan`. The first touch by anything off the ground, wreck, soft
// and broken-part layers (8, 11, 14, 15) bursts it: a touch by the player
// also sends "XmasHelper" with `value` to the present's own object (the
// reward, see XmasPresentBonus) and leaves `deathParticle` on the ground.
// Putting away makes `birthParticle` again and deactivates the present,
// which returns it to its pool; a present that is put away drops its
// pending calls. Unset effect fields or an empty `colors` are skipped.
//
// Scene fields: lifespan, myAudio, birthParticle, deathParticle,
// particleHeight, particleRot, value, colors (texture names), rendi.
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace zuvo {

class AudioSource;
class MeshRenderer;

class XmasPresentDestroyScript : public Component {
 public:
  static void describe(TypeBuilder<XmasPresentDestroyScript>& b);

  float lifespan = 2;
  Ref<AudioSource> myAudio;
  ObjectRef birthParticle, deathParticle;
  float particleHeight = 0.01f;
  int particleRot = 90;
  int value = 1;
  std::vector<std::string> colors;
  Ref<MeshRenderer> rendi;

  void OnEnable() override;
  void OnDisable() override;
  void OnCollisionEnter(const Collision& collision) override;
  void Destroy();

 private:
  void effect(const ObjectRef& which, Vec3 at, Quat rotation) const;
  bool burst_ = false;
};

// The present's reward: answers "XmasHelper" by adding that many seconds to
// the running round.
class XmasPresentBonus : public Component {
 public:
  static void describe(TypeBuilder<XmasPresentBonus>& b);
  void XmasHelper(int seconds);
};

}  // namespace zuvo
