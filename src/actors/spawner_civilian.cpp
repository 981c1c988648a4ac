/*
 * Creates bystanders from random templates at random spawn points on a repeating timer, as long as
 * the round runs and the round manager's count is below the limit. A spawn point and its end point
 * are paired by their index in the two lists, and the end point only decides which way the
 * newcomer faces.
 */
#include "actors/spawner_civilian.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/math/quaternion.h"
#include "platform/math/random.h"
#include "round/general_manager.h"

namespace zuvo {

void SpawnerCivilian::describe(TypeBuilder<SpawnerCivilian>& b) {
  b.name("SpawnerCivilian")
      .field("vihu", &SpawnerCivilian::vihu)
      .field("delay", &SpawnerCivilian::delay)
      .field("spawnPoints", &SpawnerCivilian::spawnPoints)
      .field("endPoints", &SpawnerCivilian::endPoints)
      .field("maxCivilians", &SpawnerCivilian::maxCivilians)
      .message("Spawn", &SpawnerCivilian::Spawn)
      .validate([](const SpawnerCivilian& s, std::vector<std::string>& errors) {
        // The negated test also catches NaN.
        if (!(s.delay > 0)) errors.push_back("delay must be positive");
      });
}

void SpawnerCivilian::Start() {
  const std::string& name = gameObject().name();
  if (spawnPoints.empty()) log::warn("actors", name + ": no spawn points; no bystanders will come");
  if (vihu.empty()) log::warn("actors", name + ": no bystander templates; no bystanders will come");
  // The sizes are unsigned, so the subtraction is valid only inside this test: 5 spawn points and
  // 3 end points report 2.
  if (endPoints.size() < spawnPoints.size())
    log::warn("actors", name + ": " + std::to_string(spawnPoints.size() - endPoints.size()) +
                            " spawn points have no end point; bystanders there keep the point's facing");
  // A delay of 0 or less would be no usable interval, so the repeat falls back to 1.5 s.
  invokeRepeating("Spawn", delay, delay > 0 ? delay : 1.5f);
}

void SpawnerCivilian::Spawn() {
  const GeneralManager* gm = GeneralManager::Instance.get();
  // The limit is exclusive: with maxCivilians 10, a count of 9 allows one more and 10 does not. No
  // manager means no count to check, so nothing is placed.
  if (!gm || gm->gameOver || gm->currentCivilians >= maxCivilians) return;
  if (spawnPoints.empty() || vihu.empty()) return;
  Rng& rng = gameRandom();
  const size_t a = static_cast<size_t>(rng.Range(0, static_cast<int>(spawnPoints.size())));
  const GameObject* source = vihu[static_cast<size_t>(rng.Range(0, static_cast<int>(vihu.size())))].get();
  const GameObject* point = spawnPoints[a].get();
  if (!source || !point) return;
  InstantiateOptions at;
  at.position = point->transform().position();
  at.rotation = Quat::identity();
  // Created inactive so that the facing is set before the copy is switched on; until then it has
  // the identity rotation.
  at.startInactive = true;
  GameObject* copy = Engine::current().instantiate(*source, at);
  if (!copy) return;
  // An index past the end of the shorter list and an empty entry both fall back to the spawn
  // point's own rotation.
  if (const GameObject* end = a < endPoints.size() ? endPoints[a].get() : nullptr)
    copy->transform().lookAt(end->transform().position());
  else
    copy->transform().setRotation(point->transform().rotation());
  copy->setActive(true);
  if (++i >= static_cast<int>(spawnPoints.size())) i = 0;
  // Reached only when a copy was placed; the early returns above leave the counters alone.
  ++spawned;
}

}  // namespace zuvo
