/*
 * Grows a floor around the player tile by tile. Collision and trigger events are both reduced to
 * the touching object and meet in touchedBy, where the alreadyDone latch lets one touch through to
 * Tint and Populate. Populate fills empty cells from StagePooler, and each activated tile goes
 * dark in OnEnable and waits for its own touch. Update deactivates a tile left behind, and
 * OnDisable clears the latch for its next use.
 */
#include "pooling/stage_populate.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_api.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "pooling/stage_pooler.h"

namespace zuvo {

namespace {
constexpr float kDarkTint = 0.1f;
constexpr float kLitTint = 0.9f;
constexpr float kRayStart = 5;
constexpr float kRayLength = 10;

// The object a touch comes from: the toucher's body's object, else the collider's.
GameObject* toucherOf(Collider* c) {
  if (!c) return nullptr;
  // A collider on a child object resolves to the object holding the body, whose tag is the one
  // compared later.
  if (Rigidbody* body = c->attachedRigidbody()) return &body->gameObject();
  return &c->gameObject();
}
}  // namespace

void StagePopulate::describe(TypeBuilder<StagePopulate>& b) {
  b.name("StagePopulate")
      .field("gridSize", &StagePopulate::gridSize)
      .field("gridCount", &StagePopulate::gridCount)
      .field("pelaaja", &StagePopulate::pelaaja)
      .field("rend", &StagePopulate::rend)
      .validate([](const StagePopulate& s, std::vector<std::string>& errors) {
        // Written as a negated test so that NaN is rejected too.
        if (!(s.gridSize > 0)) errors.push_back("gridSize must be > 0");
        if (s.gridCount < 1) errors.push_back("gridCount must be at least 1");
      });
}

void StagePopulate::OnEnable() {
  if (!rend) rend = getComponent<MeshRenderer>();
  Tint(kDarkTint);
  if (!pelaaja) pelaaja = Engine::current().findWithTag("Player");
}

void StagePopulate::OnDisable() { alreadyDone = false; }

void StagePopulate::Tint(float k) {
  MeshRenderer* r = rend.get();
  if (!r) return;
  const float v = gameRandom().Range(0.0f, 1.0f) * k;
  r->material().color = Color{v, v, v, 1};
}

void StagePopulate::Update() {
  GameObject* player = pelaaja.get();
  if (!player) return;
  dist = (player->transform().position() - transform().position()).magnitude();
  // With size 10 and count 4 the limit is 40: a cell 30 away along one axis stays, a corner at
  // (30, 30) is about 42.4 away and goes.
  if (dist > gridSize * static_cast<float>(gridCount)) gameObject().setActive(false);
}

bool StagePopulate::IsFree(float offsetX, float offsetZ) {
  const Vec3 from = transform().position() + Vec3{offsetX, kRayStart, offsetZ};
  // The ray starts 5 above the cell in world space but runs 10 along the tile's own down axis, so
  // on a level tile it ends 5 below the floor's origin.
  vapaa = !Physics::raycast(from, -transform().up(), kRayLength, Physics::kAllLayers).has_value();
  return vapaa;
}

int StagePopulate::Populate() {
  StagePooler* pool = StagePooler::current.get();
  int laid = 0;
  // A gridCount of 4 gives -3 to 3, so 7 x 7 cells. The centre cell has no special case: it is
  // skipped only when its ray hits something.
  for (int i = 1 - gridCount; i <= gridCount - 1; ++i) {
    for (int j = 1 - gridCount; j <= gridCount - 1; ++j) {
      const float ox = gridSize * static_cast<float>(i), oz = gridSize * static_cast<float>(j);
      if (!IsFree(ox, oz)) continue;
      GameObject* tile = pool ? pool->GetPooledObject() : nullptr;
      if (!tile) continue;  // no pool, or an exhausted one that does not grow
      // Placed before activation, so the tile is not live at the spot where it was last used.
      tile->transform().setPositionAndRotation(transform().position() + Vec3{ox, 0, oz}, transform().rotation());
      tile->setActive(true);
      tile->setName("stage_" + std::to_string(i) + "_" + std::to_string(j));
      ++laid;
    }
  }
  log::info("pooling", std::to_string(laid) + " stages created");
  return laid;
}

void StagePopulate::touchedBy(GameObject* other) {
  if (alreadyDone || !other) return;
  // Latched before the work, so a player with several colliders lays the grid once.
  alreadyDone = true;
  if (!other->compareTag("Player")) return;
  Tint(kLitTint);
  Populate();
}

void StagePopulate::leftBy(GameObject* other) {
  if (other && other->compareTag("Player")) alreadyDone = false;
}

void StagePopulate::OnCollisionEnter(const Collision& collision) { touchedBy(collision.gameObject); }
void StagePopulate::OnCollisionExit(const Collision& collision) { leftBy(collision.gameObject); }
void StagePopulate::OnTriggerEnter(Collider* other) { touchedBy(toucherOf(other)); }
void StagePopulate::OnTriggerExit(Collider* other) { leftBy(toucherOf(other)); }

}  // namespace zuvo
