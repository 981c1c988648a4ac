/*
 * Loads a stored switch on waking, creates the ash effect if it is on, and saves the switch on
 * request. Start relies on the value Awake has read; a later change to the held field neither adds
 * nor removes ash, and reaches the settings only through SetMode.
 */
#include "spawning/set_zuvocalypse.h"

#include "common/setting_keys.h"
#include "platform/core/engine.h"
#include "platform/storage/settings_store.h"
#include "common/stored_switches.h"

namespace zuvo {

namespace {
constexpr float kAshHeight = 20;
}

void SetZuvocalypse::describe(TypeBuilder<SetZuvocalypse>& b) {
  b.name("SetZuvocalypse")
      .field("ashParticles", &SetZuvocalypse::ashParticles)
      .field("ashParticlesOffset", &SetZuvocalypse::ashParticlesOffset)
      .message("SetMode", &SetZuvocalypse::SetMode);
}

void SetZuvocalypse::Awake() { zuvocalypse = zuvocalypseOn(); }

void SetZuvocalypse::Start() {
  const GameObject* ash = ashParticles.get();
  if (!zuvocalypse || !ash) return;
  InstantiateOptions at;
  // This object's own position plays no part: an offset of (0, 5, 0) puts the ash at height 25.
  at.position = ashParticlesOffset + Vec3::up() * kAshHeight;
  at.rotation = Quat::identity();
  Engine::current().instantiate(*ash, at);
}

void SetZuvocalypse::SetMode() { Engine::current().settings().setInt(keys::kZuvocalypse, zuvocalypse ? 1 : 0); }

}  // namespace zuvo
