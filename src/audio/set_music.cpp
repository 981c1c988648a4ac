/*
 * Looks for each tag before creating anything, so a scene load does not double sound that is
 * already there; an unset template creates nothing.
 */
#include "audio/set_music.h"

#include "platform/core/engine.h"

namespace zuvo {

void SetMusic::describe(TypeBuilder<SetMusic>& b) {
  b.name("SetMusic").field("musa", &SetMusic::musa).field("ambient", &SetMusic::ambient);
}

void SetMusic::Awake() {
  Engine& engine = Engine::current();
  if (!engine.findWithTag("Audio"))
    if (const GameObject* music = musa.get()) engine.instantiate(*music);
  if (!engine.findWithTag("Ambient"))
    if (const GameObject* ambience = ambient.get()) engine.instantiate(*ambience);
}

}  // namespace zuvo
