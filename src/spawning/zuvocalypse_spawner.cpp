/*
 * Awake decides whether the component stays, and Start arms the repeating Spawn. Update keeps the
 * shared `player` handle filled, and both DropMeteor and PlacePolice read it on each tick. The two
 * run independently: each makes its own checks, so a tick without a meteor can still place a
 * police car.
 */
#include "spawning/zuvocalypse_spawner.h"

#include "platform/core/engine.h"
#include "platform/math/quaternion.h"
#include "platform/math/random.h"
#include "pooling/pool_manager.h"
#include "round/general_manager.h"
#include "spawning/meteor_launch.h"
#include "common/stored_switches.h"

namespace zuvo {

namespace {
constexpr float kPoliceChance = 0.1f;
constexpr float kPoliceMinSqrDistance = 80;

bool roundRunning() {
  const GeneralManager* gm = GeneralManager::Instance.get();
  // A missing round manager counts as a round that is not running.
  return gm && !gm->gameOver;
}
}  // namespace

void ZuvocalypseSpawner::describe(TypeBuilder<ZuvocalypseSpawner>& b) {
  b.name("ZuvocalypseSpawner")
      .field("spawnDelay", &ZuvocalypseSpawner::spawnDelay)
      .field("pudotuskorkeus", &ZuvocalypseSpawner::pudotuskorkeus)
      .field("scatter", &ZuvocalypseSpawner::scatter)
      .message("Spawn", &ZuvocalypseSpawner::Spawn)
      .validate([](const ZuvocalypseSpawner& z, std::vector<std::string>& errors) {
        if (!(z.spawnDelay > 0)) errors.push_back("spawnDelay must be positive");
      });
}

void ZuvocalypseSpawner::Awake() {
  // Removes this component alone; the object it sits on stays.
  if (!zuvocalypseOn()) Engine::current().destroy(this);
}

void ZuvocalypseSpawner::Start() {
  player = Engine::current().findWithTag("Player");
  playerFound = static_cast<bool>(player);
  invokeRepeating("Spawn", spawnDelay, spawnDelay);
}

void ZuvocalypseSpawner::Update() {
  // The tag search runs only while the handle is empty, so a player that is destroyed and replaced
  // is picked up again.
  if (playerFound && player) return;
  player = Engine::current().findWithTag("Player");
  playerFound = static_cast<bool>(player);
}

void ZuvocalypseSpawner::Spawn() {
  DropMeteor();
  if (gameRandom().Value() < kPoliceChance) PlacePolice();
}

void ZuvocalypseSpawner::DropMeteor() {
  GameObject* target = player.get();
  PoolManager* pools = PoolManager::Instance.get();
  // Checked before the pool is asked, so no meteor is fetched that could not be dropped.
  if (!target || !pools || !roundRunning()) return;
  GameObject* meteor = pools->GetFirestone();
  if (!meteor) return;
  Rng& rng = gameRandom();
  Vec3 at = target->transform().position() + Vec3::up() * static_cast<float>(pudotuskorkeus);
  at.x += static_cast<float>(rng.Range(-scatter, scatter));
  at.z += static_cast<float>(rng.Range(-scatter, scatter));
  meteor->transform().setPosition(at);
  meteor->setActive(true);
  // The launch gets the spawner's own right axis, so turning the spawner in the scene changes the
  // direction passed on.
  launchMeteor(*meteor, transform().right());
}

void ZuvocalypseSpawner::PlacePolice() {
  GameObject* target = player.get();
  PoolManager* pools = PoolManager::Instance.get();
  const GeneralManager* gm = GeneralManager::Instance.get();
  if (!target || !pools || !gm || gm->gameOver || !gm->hasRecentPlayerPos) return;
  GameObject* car = pools->GetPolice();
  if (!car) return;
  const Vec3 p = gm->recentPlayerPos;
  const Vec3 now = target->transform().position();
  // Compares squared distances, height included: 8 m apart gives 64 and places no car, 9 m gives
  // 81 and does.
  if ((now - p).sqrMagnitude() < kPoliceMinSqrDistance) return;
  car->transform().setPosition(p);
  // The height difference is zeroed so that the car stands level even when the player is above or
  // below the sample.
  car->transform().setRotation(LookRotation(Vec3{now.x - p.x, 0, now.z - p.z}));
  car->setActive(true);
}

}  // namespace zuvo
