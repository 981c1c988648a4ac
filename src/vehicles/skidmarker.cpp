/*
 * Shares one stage-wide skid emitter and copies its look to others. Skidmarker registers itself in
 * Awake, so that findCurrentSkid can read currentSkid in Start.
 */
#include "vehicles/skidmarker.h"

#include "platform/render/particle_system_component.h"

namespace zuvo {

void Skidmarker::describe(TypeBuilder<Skidmarker>& b) {
  b.name("Skidmarker").field("concreteSkid", &Skidmarker::concreteSkid).field("sandSkid", &Skidmarker::sandSkid);
}

void Skidmarker::Awake() {
  instance = this;
  currentSkid = sandSkid;
}

void Skidmarker::OnDestroy() {
  // A newer instance may have registered since; only its own entry is cleared.
  if (instance.get() == this) instance = nullptr;
}

void findCurrentSkid::describe(TypeBuilder<findCurrentSkid>& b) {
  b.name("findCurrentSkid").field("mySkid", &findCurrentSkid::mySkid);
}

void findCurrentSkid::Start() {
  if (!mySkid) mySkid = getComponent<ParticleSystem>();
  ps = mySkid;
  const Skidmarker* marker = Skidmarker::instance.get();
  const ParticleSystem* from = marker ? marker->currentSkid.get() : nullptr;
  ParticleSystem* to = ps.get();
  if (!from || !to) return;  // nothing to copy from, or nothing to copy to
  // Only these four settings are copied; the emitter keeps its others.
  to->startLifetime = from->startLifetime;
  to->startSize = from->startSize;
  to->gravityModifier = from->gravityModifier;
  to->maxParticles = from->maxParticles;
}

}  // namespace zuvo
