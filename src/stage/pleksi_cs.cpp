/*
 * Turns the first valid contact into a timed collapse. OnCollisionEnter latches `shattered`,
 * removes the collider, plays the sound and starts dropShards, which releases the shards over
 * time.
 */
#include "stage/pleksi_cs.h"

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"

namespace zuvo {

namespace {
constexpr int kGlassGroundLayer = 8;
constexpr int kGlassWreckLayer = 11;
constexpr float kShardGap = 0.011f;
}  // namespace

void PleksiCS::describe(TypeBuilder<PleksiCS>& b) { b.name("PleksiCS").field("sirpaleet", &PleksiCS::sirpaleet); }

void PleksiCS::OnCollisionEnter(const Collision& collision) {
  const GameObject* other = collision.gameObject;
  if (shattered || !other || other->layer() == kGlassGroundLayer || other->layer() == kGlassWreckLayer) return;
  shattered = true;
  if (Collider* own = getComponent<Collider>()) Engine::current().destroy(own);
  if (AudioSource* sound = getComponent<AudioSource>()) sound->Play();
  startCoroutine(dropShards(Ref<PleksiCS>(this)));
}

Task PleksiCS::dropShards(Ref<PleksiCS> self) {
  for (size_t i = 0; self && i < self->sirpaleet.size(); ++i) {
    // The first shard falls without a wait; the eleventh comes after ten gaps, at least 0.11 s. An
    // empty slot still uses up its gap.
    if (i > 0) {
      co_await WaitForSeconds{kShardGap};
      // The pane may be destroyed during the wait, so the reference is tested again before its
      // shard list is read.
      if (!self) co_return;
    }
    GameObject* shard = self->sirpaleet[i].get();
    if (shard && !shard->getComponent<Rigidbody>()) shard->addComponent<Rigidbody>();
  }
}

}  // namespace zuvo
