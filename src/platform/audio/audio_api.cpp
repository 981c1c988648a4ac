/*
 * Finds the sound of a scene object by its tag, giving null when no engine is current to search.
 */
#include "platform/audio/audio_api.h"

#include "platform/core/engine.h"

namespace zuvo::audio {

AudioSource* findSourceWithTag(std::string_view tag) {
  Engine* engine = Engine::currentOrNull();
  GameObject* o = engine ? engine->findWithTag(tag) : nullptr;
  return o ? o->getComponent<AudioSource>() : nullptr;
}

}  // namespace zuvo::audio
