/*
 * Hands both audio component types to the shared registry; call it before loading scenes that name
 * them.
 */
#include "platform/audio/audio_components.h"

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/core/type_info.h"

namespace zuvo {

void registerAudioComponents() {
  ComponentRegistry& r = ComponentRegistry::instance();
  r.add<AudioSource>();
  r.add<AudioListener>();
}

}  // namespace zuvo
