/*
 * Locks an enemy that enters the trigger, aims while it stays and shoots it. The trigger callbacks
 * set currentTarget and build up aimTime; Update compares that time with the limit and calls Fire,
 * which releases the lock. The crosshair shows the state: parked when idle, large at the lock and
 * shrinking during the aim.
 */
#include "vehicles/player_gun.h"

#include "platform/audio/audio_source.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/my_debug.h"
#include "platform/core/scene_manager.h"
#include "platform/math/mathf.h"
#include "platform/math/random.h"
#include "platform/math/vector_math.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system_component.h"
#include "round/general_manager.h"

namespace zuvo {

namespace {
const Vec3 kParkedCrosshair{0, 9999, 0};
constexpr float kLockedScale = 4;
constexpr float kAimedScale = 0.1f;
constexpr float kCloseInRate = 2.8f;
constexpr float kKillDelay = 0.15f;
constexpr float kMinPitch = 0.94f, kMaxPitch = 1.045f;

GameObject* rootOf(Collider* c) { return c ? &c->transform().root().gameObject() : nullptr; }
}  // namespace

void PlayerGun::describe(TypeBuilder<PlayerGun>& b) {
  b.name("PlayerGun")
      .field("crosshair", &PlayerGun::crosshair)
      .field("partikkelit", &PlayerGun::partikkelit)
      .field("myAudio", &PlayerGun::myAudio)
      .field("shootAfterSeconds", &PlayerGun::shootAfterSeconds);
}

bool PlayerGun::roundOver() {
  GeneralManager* gm = GeneralManager::Instance.get();
  return gm && gm->gameOver;
}

void PlayerGun::Start() {
  if (GameObject* c = crosshair.get()) {
    // Detached from its parent, the crosshair stays where it is put instead of being carried
    // along.
    c->transform().setParent(nullptr);
    c->transform().setLocalScale(Vec3::one());
  }
  parkCrosshair();
  if (ParticleSystem* p = partikkelit.get()) {
    p->stop();
    p->setEmissionEnabled(false);
  }
}

void PlayerGun::parkCrosshair() {
  if (GameObject* c = crosshair.get()) c->transform().setPosition(kParkedCrosshair);
}

void PlayerGun::OnTriggerEnter(Collider* other) {
  GameObject* root = rootOf(other);
  // An existing lock wins, so further enemies entering do not take over the aim.
  if (currentTarget || roundOver() || !root || !root->compareTag("Enemy")) return;
  if (Engine::current().scenes().activeName() != kGunStage) return;
  currentTarget = root->ref();
  // Time gathered on a target that got away must not count toward this one.
  aimTime = 0;
  if (GameObject* c = crosshair.get()) c->transform().setLocalScale(Vec3::one() * kLockedScale);
}

void PlayerGun::OnTriggerStay(Collider* other) {
  GameObject* target = currentTarget.get();
  GameObject* cross = crosshair.get();
  // Both branches need a live, active target and the crosshair.
  if (!target || !target->activeInHierarchy() || !cross) return;
  // While the round runs, the aim advances just for colliders under the locked root.
  if (rootOf(other) != target && !roundOver()) return;
  const float dt = Time::deltaTime();
  cross->transform().setPosition(target->transform().position());
  // Closes part of the gap per call, fast at first: at a dt of 0.02 the scale goes from 4 to about
  // 3.78.
  const float scale = Lerp(cross->transform().localScale().x, kAimedScale, kCloseInRate * dt);
  cross->transform().setLocalScale(Vec3::one() * scale);
  aimTime += dt;
  transform().lookAt(target->transform());
}

void PlayerGun::OnTriggerExit(Collider* other) {
  if (roundOver() || !currentTarget || rootOf(other) != currentTarget.get()) return;
  currentTarget = ObjectRef();
  parkCrosshair();
}

void PlayerGun::Update() {
  // Fire resets aimTime when it shoots, which keeps this from firing again on the next frame.
  if (aimTime > shootAfterSeconds) {
    ammu = true;
    Fire();
  } else if (ammu) {
    Fire();
  }
  if (!currentTarget || roundOver()) parkCrosshair();
}

void PlayerGun::Fire() {
  // Cleared before the target check, so an order to fire without a target is dropped and not saved
  // for a later lock.
  ammu = false;
  GameObject* target = currentTarget.get();
  if (!target) return;
  transform().lookAt(target->transform());
  if (ParticleSystem* p = partikkelit.get()) {
    // Start() switched the emission off; the flash needs it back on.
    p->setEmissionEnabled(true);
    p->play();
  }
  if (AudioSource* audio = myAudio.get()) {
    audio->setPitch(gameRandom().Range(kMinPitch, kMaxPitch));
    audio->Play();
  }
  MyDebug::Log("FIRE! " + target->name());
  target->sendMessage("Kill", kKillDelay);
  // Releasing the lock lets OnTriggerEnter accept the next enemy.
  currentTarget = ObjectRef();
  aimTime = 0;
}

}  // namespace zuvo
