/*
 * Gathers load in the collision callbacks and breaks the ground in Update. The callbacks only
 * raise `timer` and note the toucher's name; nothing lowers it again, so separate contacts add up.
 */
#include "stage/land_fall.h"

#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "stage/prop_effects.h"

namespace zuvo {

namespace {
constexpr int kFallGroundLayer = 8;
constexpr float kKnock = 8;
constexpr float kBreakAt = 3;
}  // namespace

void LandFall::describe(TypeBuilder<LandFall>& b) { b.name("LandFall").field("exploPrefab", &LandFall::exploPrefab); }

void LandFall::Start() {
  rb = getComponent<Rigidbody>();
  colli = getComponent<Collider>();
}

void LandFall::OnCollisionEnter(const Collision& collision) {
  GameObject* other = collision.gameObject;
  if (!other) return;
  // The layer tested is that of the touching object itself, whereas OnCollisionStay tests the tag
  // of its root.
  if (other->layer() != kFallGroundLayer) timer += kKnock;
  currentCol = other->transform().root().gameObject().name();
}

void LandFall::OnCollisionStay(const Collision& collision) {
  GameObject* other = collision.gameObject;
  if (!other) return;
  GameObject& root = other->transform().root().gameObject();
  if (root.compareTag("Player")) timer += Time::deltaTime();
  currentCol = root.name();
}

void LandFall::Update() {
  // A total of exactly 3 still holds. One knock of 8 is enough, while player contact time alone
  // must exceed 3 s.
  if (timer <= kBreakAt || broken) return;
  broken = true;
  spawnEffect(exploPrefab, transform().position(), transform().rotation());
  gameObject().setActive(false);
}

}  // namespace zuvo
