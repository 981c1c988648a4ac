/*
 * Puts one tank into the stage at a randomly chosen spot. Awake weeds out the cases with nothing
 * to do, and Start relies on that when it indexes the list of spots. The spot object itself is
 * moved to the ground as well, so it ends up where the tank is created.
 */
#include "actors/tank_spawn.h"

#include "common/stored_switches.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_api.h"

namespace zuvo {

namespace {
constexpr uint32_t kTankGroundMask = 1u << 8;
constexpr float kProbeAbove = 10;
// With the start 10 above the spot, the ray reaches 990 below it.
constexpr float kProbeLength = 1000;
}  // namespace

void TankSpawn::describe(TypeBuilder<TankSpawn>& b) {
  b.name("TankSpawn")
      .field("tank", &TankSpawn::tank)
      .field("possibleSpots", &TankSpawn::possibleSpots)
      .field("heightOffset", &TankSpawn::heightOffset);
}

void TankSpawn::Awake() {
  Engine& engine = Engine::current();
  if (!zuvocalypseOn() || possibleSpots.empty()) engine.destroy(this);
}

void TankSpawn::Start() {
  // The top of the range is excluded, so three spots give 0, 1 or 2.
  const int pick = gameRandom().Range(0, static_cast<int>(possibleSpots.size()));
  GameObject* spot = possibleSpots[static_cast<size_t>(pick)].get();
  const GameObject* source = tank.get();
  if (!spot || !source) {
    log::warn("actors", gameObject().name() + ": no tank template or a missing spot; no tank this round");
    return;
  }
  spawnSpot = spot;
  spawnSpotCol = spot->getComponent<Collider>();
  Vec3 at = spot->transform().position();
  // When the ray meets no ground, the spot's own position is used unchanged.
  if (auto hit = Physics::raycast(at + Vec3::up() * kProbeAbove, Vec3::down(), kProbeLength, kTankGroundMask)) {
    const Collider* c = spawnSpotCol.get();
    // For ground at y = 2, a collider 3 high puts the tank at 3.5; without a collider the default
    // offset gives 2.3.
    at = hit->point + Vec3::up() * (c ? c->bounds().size().y * 0.5f : heightOffset);
    spot->transform().setPosition(at);
  }
  InstantiateOptions put;
  put.position = at;
  put.rotation = Quat::identity();
  Engine::current().instantiate(*source, put);
  log::info("actors", "the Zuvocalypse tank rolls in at " + spot->name());
}

}  // namespace zuvo
