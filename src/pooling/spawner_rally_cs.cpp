#include "pooling/spawner_rally_cs.h"

#include <array>
#include <utility>

#include "actors/pursuer_car.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/math/random.h"
#include "pooling/obstacle_spawnpoint.h"
#include "round/general_manager.h"

namespace zuvo {

namespace {
constexpr float kFirstSpawn = 0.2f;
constexpr int kRallyPicks = 15;
}  // namespace

void SpawnerRallyCS::describe(TypeBuilder<SpawnerRallyCS>& b) {
  b.name("SpawnerRallyCS")
      .field("vihuRandom", &SpawnerRallyCS::vihuRandom)
      .field("cops", &SpawnerRallyCS::cops)
      .field("delay", &SpawnerRallyCS::delay)
      .field("spawnPoints", &SpawnerRallyCS::spawnPoints)
      .field("maxEnemies", &SpawnerRallyCS::maxEnemies)
      .field("heightOffset", &SpawnerRallyCS::heightOffset)
      .message("SpawnRandom", &SpawnerRallyCS::SpawnRandom)
      .message("SpawnCops", &SpawnerRallyCS::SpawnCops)
      .validate([](const SpawnerRallyCS& s, std::vector<std::string>& errors) {
        if (!(s.delay > 0)) errors.push_back("delay must be positive");
      });
}

float SpawnerRallyCS::copsPercentAt(float t) {
  static constexpr std::array<std::pair<float, float>, 7> kRows = {
      {{10, 0.15f}, {20, 0.25f}, {30, 0.35f}, {40, 0.45f}, {60, 0.65f}, {80, 0.85f}, {100, 0.95f}}};
  float share = 0;
  for (const auto& [after, value] : kRows)
    if (t > after) share = value;
  return share;
}

void SpawnerRallyCS::Start() {
  copsPercent = 0;
  spawned = 0;
  vihuMix = vihuRandom;
  vihuMix.insert(vihuMix.end(), cops.begin(), cops.end());
  if (spawnPoints.empty()) log::warn("pooling", gameObject().name() + ": no spawn points; nothing will spawn");
  if (vihuMix.empty()) log::warn("pooling", gameObject().name() + ": no opponent templates; nothing will spawn");
  invokeRepeating("SpawnRandom", kFirstSpawn, delay > 0 ? delay : 3.0f);
}

void SpawnerRallyCS::Update() {
  if (const GeneralManager* gm = GeneralManager::Instance.get()) {
    const float share = copsPercentAt(gm->time);
    if (share > 0) copsPercent = share;
  }
}

void SpawnerRallyCS::SpawnRandom() {
  const GeneralManager* gm = GeneralManager::Instance.get();
  if (!gm || !gm->gameStarted || gm->gameOver || gm->currentEnemies >= maxEnemies) return;
  if (spawnPoints.empty()) return;
  Rng& rng = gameRandom();
  maxTries = kRallyPicks;
  const int count = static_cast<int>(spawnPoints.size());
  ransu = rng.Range(0, count);
  while ((!spawnPoints[static_cast<size_t>(ransu)] || !spawnPoints[static_cast<size_t>(ransu)]->isReady) && maxTries > 0) {
    ransu = rng.Range(0, count);
    --maxTries;
  }
  ObstacleSpawnpoint* point = spawnPoints[static_cast<size_t>(ransu)].get();
  if (!point) return;
  const bool police = rng.Value() < copsPercent;
  // An empty list in the scene yields to the other one.
  const std::vector<ObjectRef>& from = (police && !cops.empty()) || vihuRandom.empty() ? cops : vihuRandom;
  if (from.empty()) return;
  create(from, *point);
  point->Cooldown();
  ++spawned;
}

void SpawnerRallyCS::SpawnCops() {
  if (cops.empty() || ransu < 0 || ransu >= static_cast<int>(spawnPoints.size())) return;
  ObstacleSpawnpoint* point = spawnPoints[static_cast<size_t>(ransu)].get();
  if (!point) return;
  create(cops, *point);
  ++spawned;
}

void SpawnerRallyCS::create(const std::vector<ObjectRef>& from, ObstacleSpawnpoint& point) {
  GameObject* source = from[static_cast<size_t>(gameRandom().Range(0, static_cast<int>(from.size())))].get();
  if (!source) return;
  InstantiateOptions at;
  at.position = point.transform().position() + Vec3::up() * heightOffset;
  at.rotation = Quat::identity();
  at.startInactive = true;
  GameObject* copy = Engine::current().instantiate(*source, at);
  if (!copy) return;
  // A pursuer made here leaves the stage for good when wrecked. The live-enemy
  // counter counts a respawning pursuer in its first life only, so one that
  // came back at its spawn point would let the next spawn through as well:
  // the stage would fill with police, a new car every `delay` seconds for as
  // long as the round lasts, crashing into each other on the track.
  for (PursuerCar* car : copy->getComponentsInChildren<PursuerCar>(true)) car->respawn = false;
  copy->setActive(true);
}

}  // namespace zuvo
