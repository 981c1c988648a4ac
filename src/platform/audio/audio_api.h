#pragma once
// What game code uses of the audio: the AudioSource and AudioListener
// components (AudioListener::volume() is the global effects volume) and the
// lookup of the scene's sound objects by tag.
#include <string_view>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"

namespace zuvo::audio {

// The source on the first active object tagged `tag` ("Audio", "Ambient"),
// or null when there is no such object or it has no source.
AudioSource* findSourceWithTag(std::string_view tag);

}  // namespace zuvo::audio
