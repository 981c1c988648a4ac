/*
 * Runs a rocket launch in two stages held in flags. A bullet contact sets `busy` and starts the
 * Ignite coroutine, which plays the effects and sets `ignition` when it is done; Update does
 * nothing until then and afterwards applies the lift.
 */
#include "actors/rocket_cs.h"

#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/collision.h"
#include "platform/physics/constant_force.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system_component.h"

namespace zuvo {

void RocketCS::describe(TypeBuilder<RocketCS>& b) {
  b.name("RocketCS")
      .field("liftSpeed", &RocketCS::liftSpeed)
      .field("cf", &RocketCS::cf)
      .field("fire", &RocketCS::fire)
      .field("smoke", &RocketCS::smoke);
}

void RocketCS::Start() {
  rb = getComponent<Rigidbody>();
  busy = false;
  for (const Ref<ParticleSystem>& p : fire)
    if (ParticleSystem* ps = p.get()) ps->pause();
  for (const Ref<ParticleSystem>& p : smoke)
    if (ParticleSystem* ps = p.get()) ps->pause();
}

void RocketCS::OnCollisionEnter(const Collision& collision) {
  // `busy` stays set after the first hit, so more bullets during the smoke sequence cannot start a
  // second coroutine.
  if (busy || ignition || !collision.gameObject || !collision.gameObject->compareTag("Bullet")) return;
  busy = true;
  log::info("actors", gameObject().name() + " hit by " + collision.gameObject->name() + ": ignition");
  startCoroutine(Ignite(Ref<RocketCS>(this)));
}

// Static, with a Ref in place of `this`, because the rocket may be destroyed during a wait; the
// Ref is checked again after each one.
Task RocketCS::Ignite(Ref<RocketCS> self) {
  if (Rigidbody* body = self->rb.get()) body->setUseGravity(false);
  if (AudioSource* engine = self->getComponent<AudioSource>()) engine->Play();
  for (const Ref<ParticleSystem>& p : self->fire)
    if (ParticleSystem* ps = p.get()) ps->play();
  for (size_t i = 0; i < self->smoke.size(); ++i) {
    // The wait comes before each system: three of them start at about 0.6, 1.2 and 1.8 s, and
    // ignition follows the last. With an empty list ignition comes without a wait.
    co_await WaitForSecondsRealtime{kSmokeStep};
    RocketCS* rocket = self.get();
    if (!rocket) co_return;
    if (i < rocket->smoke.size())
      if (ParticleSystem* ps = rocket->smoke[i].get()) ps->play();
  }
  if (RocketCS* rocket = self.get()) rocket->ignition = true;
}

void RocketCS::Update() {
  if (!ignition) return;
  if (ConstantForce* force = cf.get()) {
    // Assigned rather than added, so the push does not build up from frame to frame.
    force->force = Vec3::up() * liftSpeed;
  } else if (!reportedNoForce_) {
    log::warn("actors", gameObject().name() + ": the rocket has no constant force (cf); it cannot lift off");
    reportedNoForce_ = true;
  }
  if (transform().position().y > kGoneHeight) gameObject().setActive(false);
}

}  // namespace zuvo
