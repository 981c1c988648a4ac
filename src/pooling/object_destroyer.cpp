/*
 * Ends an object's time in use. Enabling arms a timer, and the timer, a collision, a Kill message
 * or the per-frame mode check all lead to Destroy(), which leaves the effect and deactivates the
 * object. Deactivation in turn cancels the timer, so the next activation starts afresh.
 */
#include "pooling/object_destroyer.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/math/random.h"
#include "platform/physics/collision.h"
#include "platform/storage/settings_store.h"
#include "common/setting_keys.h"

namespace zuvo {

namespace {
constexpr float kMinScale = 1.8f;
constexpr float kMaxScale = 4.0f;
constexpr int kWreckLayer = 11;

SettingsStore& settings() { return Engine::current().settings(); }

bool keepsAlive(const GameObject& other) {
  return other.compareTag("Ground") || other.compareTag("Sand") || other.layer() == kWreckLayer;
}
}  // namespace

void ObjectDestroyer::describe(TypeBuilder<ObjectDestroyer>& b) {
  b.name("ObjectDestroyer")
      .field("lifespan", &ObjectDestroyer::lifespan)
      .field("randomize", &ObjectDestroyer::randomize)
      .field("explosion", &ObjectDestroyer::explosion)
      .field("destroyImmediately", &ObjectDestroyer::destroyImmediately)
      .message("Destroy", &ObjectDestroyer::Destroy)
      .message("Kill", &ObjectDestroyer::Kill)
      .validate([](const ObjectDestroyer& d, std::vector<std::string>& errors) {
        // NaN and infinities are rejected; zero and negative values pass.
        if (!std::isfinite(d.lifespan)) errors.push_back("lifespan must be a number");
      });
}

void ObjectDestroyer::OnEnable() {
  if (randomize) {
    const float s = gameRandom().Range(kMinScale, kMaxScale);
    transform().setLocalScale({s, s, s});
  }
  invoke("Destroy", lifespan);
}

void ObjectDestroyer::Update() {
  if (destroyImmediately && settings().getInt(keys::kZuvocalypse) <= 0) Destroy();
}

void ObjectDestroyer::OnCollisionEnter(const Collision& collision) {
  // A collision that carries no object is ignored.
  if (collision.gameObject && !keepsAlive(*collision.gameObject)) Destroy();
}

// A timer left running would cut the next activation short: put away after 1.0 s of 1.9 and reused
// at once, the object would vanish 0.9 s later.
void ObjectDestroyer::OnDisable() { cancelInvoke(); }

void ObjectDestroyer::Destroy() {
  if (GameObject* effect = explosion.get()) {
    InstantiateOptions at;
    at.position = transform().position();
    at.rotation = Quat::identity();
    Engine::current().instantiate(*effect, at);
  }
  gameObject().setActive(false);
}

void ObjectDestroyer::Kill(float /*delay*/) { Destroy(); }

}  // namespace zuvo
