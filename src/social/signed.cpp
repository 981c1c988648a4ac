/*
 * Shows or hides an object's renderer and collider by comparing a scene flag with the stored
 * sign-in value. Both references are looked up once in Start, while the comparison is repeated on
 * each update, so a changed setting is picked up without any notification.
 */
#include "social/signed.h"

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer_component.h"
#include "platform/storage/settings_store.h"
#include "social/gp_setting_keys.h"

namespace zuvo {

void Signed::describe(TypeBuilder<Signed>& b) { b.name("Signed").field("signed", &Signed::signed_); }

void Signed::Start() {
  rendi = getComponent<Renderer>();
  colli = getComponent<Collider>();
  apply();
}

void Signed::Update() { apply(); }

bool Signed::shown() const {
  // Just the exact value 1 counts as registered; a stored 2 would be treated like signed out.
  const bool registered = Engine::current().settings().getInt(gp_keys::kRegistered) == 1;
  return signed_ == registered;
}

void Signed::apply() {
  const bool show = shown();
  if (Renderer* r = rendi.get()) r->setEnabled(show);
  if (Collider* c = colli.get()) c->setEnabled(show);
}

}  // namespace zuvo
