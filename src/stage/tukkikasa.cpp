/*
 * Gathers the logs' colliders on creation, then answers a contact in two stages: the pile's own
 * collider gives way first, and the logs are released after a tag check.
 */
#include "stage/tukkikasa.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"

namespace zuvo {

namespace {
constexpr int kPileGroundLayer = 8;
}

void Tukkikasa::describe(TypeBuilder<Tukkikasa>& b) { b.name("Tukkikasa").field("tukit", &Tukkikasa::tukit); }

void Tukkikasa::Awake() {
  colli = getComponent<Collider>();
  tukkienCollit.clear();
  for (const Ref<Rigidbody>& log : tukit) {
    const Rigidbody* body = log.get();
    // A missing body or collider still adds an empty entry, which keeps this list in step with
    // `tukit`.
    tukkienCollit.emplace_back(body ? body->getComponent<Collider>() : nullptr);
  }
}

void Tukkikasa::OnCollisionEnter(const Collision& collision) {
  const GameObject* other = collision.gameObject;
  if (tukit.empty() || tukkienCollit.empty() || !other || other->layer() == kPileGroundLayer) return;
  // Done before the tag check, so a loose prop opens the pile without releasing the logs.
  if (Collider* own = colli.get()) own->setIsTrigger(true);
  if (!other->compareTag("Player") && !other->compareTag("Enemy")) return;
  // Colliders go first, so a log is solid by the time its body is let loose.
  for (const Ref<Collider>& c : tukkienCollit) {
    if (Collider* logCollider = c.get()) {
      logCollider->setEnabled(true);
      logCollider->setIsTrigger(false);
    }
  }
  for (const Ref<Rigidbody>& log : tukit)
    if (Rigidbody* body = log.get()) body->setIsKinematic(false);
}

}  // namespace zuvo
