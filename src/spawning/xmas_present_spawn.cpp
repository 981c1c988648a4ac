/*
 * Start arms a repeating timer that calls Spawn by its registered message name. Each tick takes
 * one object from the pool, picks a random point in the box, lowers it onto ground if there is
 * any, and activates the object there. Borders rewrites the horizontal edges of that same box, so
 * a call to it counts from the next tick on.
 */
#include "spawning/xmas_present_spawn.h"

#include "common/my_scene_loader.h"
#include "platform/math/random.h"
#include "platform/physics/physics_api.h"
#include "pooling/object_pooler.h"

namespace zuvo {

namespace {
constexpr float kPresentProbe = 100;
constexpr float kPresentLift = 0.5f;
}  // namespace

void XmasPresentSpawn::describe(TypeBuilder<XmasPresentSpawn>& b) {
  b.name("XmasPresentSpawn")
      .field("spawnDelay", &XmasPresentSpawn::spawnDelay)
      .field("minX", &XmasPresentSpawn::minX)
      .field("maxX", &XmasPresentSpawn::maxX)
      .field("minY", &XmasPresentSpawn::minY)
      .field("maxY", &XmasPresentSpawn::maxY)
      .field("minZ", &XmasPresentSpawn::minZ)
      .field("maxZ", &XmasPresentSpawn::maxZ)
      .message("Spawn", &XmasPresentSpawn::Spawn)
      .validate([](const XmasPresentSpawn& x, std::vector<std::string>& errors) {
        // Written as a negated comparison so that NaN is rejected along with zero and negative
        // delays.
        if (!(x.spawnDelay > 0)) errors.push_back("spawnDelay must be positive");
      });
}

void XmasPresentSpawn::Start() {
  if (MySceneLoader::loadedLevelName() == "moon") return;
  invokeRepeating("Spawn", spawnDelay, spawnDelay);
}

void XmasPresentSpawn::Borders(float top, float right, float bottom, float left) {
  maxZ = top;
  maxX = right;
  minZ = bottom;
  minX = left;
}

void XmasPresentSpawn::Spawn() {
  ObjectPooler* pooler = ObjectPooler::current.get();
  GameObject* present = pooler ? pooler->GetPooledObject() : nullptr;
  if (!present) return;
  // A copy the pool has just grown by comes active: it starts afresh where it lands.
  present->setActive(false);
  Rng& rng = gameRandom();
  Vec3 at{rng.Range(minX, maxX), rng.Range(minY, maxY), rng.Range(minZ, maxZ)};
  // Trigger volumes do not count as ground. A hit at height 2 puts the present at 2.5; with no hit
  // it stays at its random height in the air.
  if (const auto hit = Physics::raycast(at, Vec3{0, -1, 0}, kPresentProbe, Physics::kDefaultRaycastLayers, physics::TriggerRule::Ignore)) at = hit->point + Vec3::up() * kPresentLift;
  present->transform().setPosition(at);
  present->setActive(true);
}

}  // namespace zuvo
