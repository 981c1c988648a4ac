#pragma once
// The older stage-wide skid emitters: a scene singleton (`instance`) holding
// the concrete and sand emitters and the current one (sand until told), and
// findCurrentSkid, which gives its own emitter the current one's look at
// start. Without a Skidmarker in the stage, findCurrentSkid keeps its own.
//
// Scene fields: concreteSkid, sandSkid (Skidmarker); mySkid (findCurrentSkid).
#include "platform/core/component.h"

namespace zuvo {

class ParticleSystem;

class Skidmarker : public Component {
 public:
  static void describe(TypeBuilder<Skidmarker>& b);
  static inline Ref<Skidmarker> instance;

  Ref<ParticleSystem> concreteSkid, sandSkid, currentSkid;

  void Awake() override;
  void OnDestroy() override;
};

class findCurrentSkid : public Component {
 public:
  static void describe(TypeBuilder<findCurrentSkid>& b);

  Ref<ParticleSystem> mySkid;  // scene, else own
  Ref<ParticleSystem> ps;

  void Start() override;
};

}  // namespace zuvo
