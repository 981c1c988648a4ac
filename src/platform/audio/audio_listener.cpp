/*
 * Registers a waking listener with the audio module of its own engine. The static volume calls
 * have no object to ask, so they go through the current engine to the value stored in its
 * AudioSystem.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio_module.h"
#include "platform/core/engine.h"

namespace zuvo {
namespace {
AudioModule* currentAudio() {
  Engine* engine = Engine::currentOrNull();
  return engine ? engine->module<AudioModule>() : nullptr;
}
}  // namespace

void AudioListener::Awake() {
  if (AudioModule* audio = gameObject().engine().module<AudioModule>()) audio->track(*this);
}

float AudioListener::volume() {
  AudioModule* audio = currentAudio();
  return audio ? audio->system().listenerVolume() : 1.0f;
}

void AudioListener::setVolume(float volume) {
  if (AudioModule* audio = currentAudio()) audio->system().setListenerVolume(volume);
}

}  // namespace zuvo
