/*
 * DestroySoonCS waits through a call by registered name and only deactivates its object, while
 * Destroy10 hands its wait to the engine and really destroys.
 */
#include "stage/destroy_soon_cs.h"

#include "platform/core/engine.h"
#include "platform/math/random.h"

namespace zuvo {

void DestroySoonCS::describe(TypeBuilder<DestroySoonCS>& b) {
  b.name("DestroySoonCS").message("Destroy", &DestroySoonCS::Destroy);
}

void DestroySoonCS::Start() { invoke("Destroy", gameRandom().Range(4.0f, 6.0f)); }

void DestroySoonCS::Destroy() { gameObject().setActive(false); }

void Destroy10::describe(TypeBuilder<Destroy10>& b) { b.name("Destroy10"); }

void Destroy10::Start() { Engine::current().destroy(&gameObject(), 10); }

}  // namespace zuvo
