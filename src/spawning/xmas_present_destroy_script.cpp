/*
 * Runs a reusable present from activation to removal. OnEnable clears the burst flag and schedules
 * Destroy; either that timer or a collision then leads to Destroy, which deactivates the object,
 * and OnDisable cancels whatever is still pending. A player's touch also sends XmasHelper, which
 * XmasPresentBonus passes to the round manager as extra time.
 */
#include "spawning/xmas_present_destroy_script.h"

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/math/quaternion.h"
#include "platform/math/random.h"
#include "platform/physics/collision.h"
#include "platform/render/mesh_renderer.h"
#include "round/general_manager.h"

namespace zuvo {

namespace {
constexpr float kPresentTilt = 30;

// Contact with these layers returns before burst_ is set, so a later touch by something else still
// counts.
bool presentIgnoresLayer(int layer) { return layer == 8 || layer == 11 || layer == 14 || layer == 15; }
}  // namespace

void XmasPresentDestroyScript::describe(TypeBuilder<XmasPresentDestroyScript>& b) {
  b.name("XmasPresentDestroyScript")
      .field("lifespan", &XmasPresentDestroyScript::lifespan)
      .field("myAudio", &XmasPresentDestroyScript::myAudio)
      .field("birthParticle", &XmasPresentDestroyScript::birthParticle)
      .field("deathParticle", &XmasPresentDestroyScript::deathParticle)
      .field("particleHeight", &XmasPresentDestroyScript::particleHeight)
      .field("particleRot", &XmasPresentDestroyScript::particleRot)
      .field("value", &XmasPresentDestroyScript::value)
      .field("colors", &XmasPresentDestroyScript::colors)
      .field("rendi", &XmasPresentDestroyScript::rendi)
      .message("Destroy", &XmasPresentDestroyScript::Destroy);
}

void XmasPresentDestroyScript::effect(const ObjectRef& which, Vec3 at, Quat rotation) const {
  const GameObject* source = which.get();
  if (!source) return;
  InstantiateOptions options;
  options.position = at;
  options.rotation = rotation;
  Engine::current().instantiate(*source, options);
}

void XmasPresentDestroyScript::OnEnable() {
  // The same object is activated again after use; with the flag left set, it would ignore
  // collisions from then on.
  burst_ = false;
  Rng& rng = gameRandom();
  const float a = rng.Range(-kPresentTilt, kPresentTilt);
  const float b = rng.Range(-kPresentTilt, kPresentTilt);
  const float c = rng.Range(-kPresentTilt, kPresentTilt);
  // The tilt is centred on -90 about X: a draw of -30 gives -120 and a draw of 30 gives -60.
  transform().setLocalEulerAngles({a - 90, b, c});
  invoke("Destroy", lifespan);
  effect(birthParticle, transform().position(), Quat::identity());
  if (!rendi) rendi = getComponentInChildren<MeshRenderer>();
  MeshRenderer* r = rendi.get();
  // The upper bound passed is the list size, so the index relies on the integer Range leaving it
  // out: three textures must give 0, 1 or 2.
  if (r && !colors.empty()) r->material().texture = colors[static_cast<size_t>(rng.Range(0, static_cast<int>(colors.size())))];
}

// Without this, an old timer could cut the next activation short: with a lifespan of 2 s, a
// present burst at 0.5 s and reactivated at 1 s would go away at 2 s instead of 3 s.
void XmasPresentDestroyScript::OnDisable() { cancelInvoke(); }

void XmasPresentDestroyScript::OnCollisionEnter(const Collision& collision) {
  const GameObject* other = collision.gameObject;
  if (burst_ || !other || presentIgnoresLayer(other->layer())) return;
  // Set before the reward and effects, so a further contact during the same activation cannot pay
  // out twice.
  burst_ = true;
  if (other->compareTag("Player")) {
    sendMessage("XmasHelper", value);
    const Vec3 at = transform().position();
    // Only X and Z follow the present; the height is the fixed particleHeight, however high the
    // touch happened.
    effect(deathParticle, Vec3{at.x, particleHeight, at.z}, Euler(static_cast<float>(particleRot), 0, 0));
  }
  if (AudioSource* audio = myAudio.get()) audio->Play();
  Destroy();
}

void XmasPresentDestroyScript::Destroy() {
  // Both the timer and a burst come through here, so birthParticle also marks the removal; it is
  // made before the object is switched off.
  effect(birthParticle, transform().position(), Quat::identity());
  gameObject().setActive(false);
}

void XmasPresentBonus::describe(TypeBuilder<XmasPresentBonus>& b) {
  b.name("XmasPresentBonus").message("XmasHelper", &XmasPresentBonus::XmasHelper);
}

void XmasPresentBonus::XmasHelper(int seconds) {
  // With no round manager the seconds are dropped, not kept for later.
  if (GeneralManager* gm = GeneralManager::Instance.get()) gm->AddRoundTime(seconds);
}

}  // namespace zuvo
