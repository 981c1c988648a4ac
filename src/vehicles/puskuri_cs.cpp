#include "vehicles/puskuri_cs.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"

namespace zuvo {

namespace {
constexpr int kPushedLayer = 11;
}

void PuskuriCS::describe(TypeBuilder<PuskuriCS>& b) { b.name("PuskuriCS"); }

bool PuskuriCS::pushable(const GameObject& o) {
  return o.compareTag("Enemy") || o.compareTag("Breakable") || o.compareTag("Explodable");
}

void PuskuriCS::OnTriggerEnter(Collider* other) {
  if (!other) return;
  // The collider's own object, or the body it belongs to (a pursuer whose
  // collider sits on a child).
  GameObject* pushed = &other->gameObject();
  if (!pushable(*pushed)) pushed = &other->transform().root().gameObject();
  if (!pushable(*pushed)) return;
  pushed->sendMessage("ManualCollision");
  pushed->setTag("Score");
  pushed->setLayer(kPushedLayer);
}

}  // namespace zuvo
