#pragma once
// Wreck rings: a fixed ring of wrecked-car bodies per stage and kind. At
// start the ring makes hylkyCount copies of its wreck body and parks them far
// outside the stage; each Uusi takes the oldest copy (laskuri) to the new
// wreck's place, throws it with the given velocity and plays its smoke and
// sound. So at most hylkyCount wrecks of one kind lie in the stage and a long
// round creates no objects for crashes.
//
// Hylyt (police), HylytCivilian (loop traffic) and HylytSwat (armoured
// police) behave the same; a pursuer finds the ring of its kind by class.
#include <vector>

#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class ParticleSystem;

class WreckRing : public Component {
 public:
  static void describe(TypeBuilder<WreckRing>& b);

  ObjectRef hylky;                        // scene: the wreck body template
  std::vector<ObjectRef> hylyt;           // the copies, hylkyCount long
  std::vector<Ref<ParticleSystem>> rajahdykset;  // each copy's own particle system, or none
  int hylkyCount = 8;
  int laskuri = 0;                        // the copy the next wreck takes

  void Start() override;
  // Shows a wreck at the pose, moving at `velocity`, with the next copy that
  // still exists; laskuri ends one past it. With no copy left (or no wreck
  // body) nothing is shown.
  void Uusi(Vec3 position, Quat rotation, Vec3 velocity);

 private:
  void advance();
  // The copy at laskuri, or the first live one after it within one turn of
  // the ring (laskuri moved to it); null when every copy is gone.
  GameObject* nextLiveCopy();
};

class Hylyt : public WreckRing {
 public:
  static void describe(TypeBuilder<Hylyt>& b);
};

class HylytCivilian : public WreckRing {
 public:
  static void describe(TypeBuilder<HylytCivilian>& b);
};

class HylytSwat : public WreckRing {
 public:
  static void describe(TypeBuilder<HylytSwat>& b);
};

}  // namespace zuvo
