/*
 * Walks a shuffled list of spawn points on a repeating timer, placing at most one pooled bystander
 * per tick. The index `i` carries the progress between ticks and moves on only when a point is
 * used or found empty, so a tick that fails for want of a walker tries the same point again.
 */
#include "actors/spawn_system.h"

#include <utility>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/math/random.h"
#include "pooling/civilian_pooler.h"
#include "round/general_manager.h"

namespace zuvo {

namespace {
constexpr float kFirstTick = 0.5f, kTick = 0.35f;
constexpr float kIdleShare = 0.2f;
constexpr float kSideJitter = 0.5f;
}  // namespace

void SpawnSystem::describe(TypeBuilder<SpawnSystem>& b) {
  b.name("SpawnSystem").field("spawnpoints", &SpawnSystem::spawnpoints).message("Spawn", &SpawnSystem::Spawn);
}

void SpawnSystem::Shuffle() {
  Rng& rng = gameRandom();
  const int n = static_cast<int>(spawnpoints.size());
  // Swaps each slot with a random one from itself to the end, so places already filled are not
  // touched again.
  for (int k = 0; k < n; ++k) std::swap(spawnpoints[static_cast<size_t>(k)], spawnpoints[static_cast<size_t>(rng.Range(k, n))]);
}

void SpawnSystem::Start() {
  if (spawnpoints.empty()) log::warn("actors", gameObject().name() + ": no spawn points; no bystanders will come");
  Shuffle();
  invokeRepeating("Spawn", kFirstTick, kTick);
}

void SpawnSystem::Spawn() {
  const GeneralManager* gm = GeneralManager::Instance.get();
  if (gm && gm->gameOver) return;
  Rng& rng = gameRandom();
  if (rng.Value() < kIdleShare) return;
  if (i >= static_cast<int>(spawnpoints.size())) {
    Shuffle();
    i = 0;
    return;
  }
  CivilianPooler* pool = CivilianPooler::current.get();
  if (!pool) {
    if (!warnedNoPool_) log::warn("actors", gameObject().name() + ": no civilian pool in the scene; nothing placed");
    warnedNoPool_ = true;
    return;
  }
  const GameObject* point = spawnpoints[static_cast<size_t>(i)].get();
  if (!point) {
    // Steps past an empty entry, which would otherwise hold up the list for good.
    ++i;
    return;
  }
  GameObject* walker = pool->GetPooledObject();
  if (!walker) return;
  const Transform& p = point->transform();
  Transform& t = walker->transform();
  // Shifts the walker up to half a unit to either side, along the point's own right axis.
  t.setPosition(p.position() + p.right() * rng.Range(-kSideJitter, kSideJitter));
  t.setRotation(p.rotation());
  // Switched on only after the pose is set, so it does not appear where it was last used.
  walker->setActive(true);
  ++i;
}

}  // namespace zuvo
