#pragma once
// Puts the music volume on the music object's own audio source: the source
// ignores the effects (listener) volume and plays at the stored
// "MusicVolume". "SetVolume" applies it again after the setting changed.
// Without an own audio source it does nothing.
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"

namespace zuvo {

class MyVolume : public Component {
 public:
  static void describe(TypeBuilder<MyVolume>& b);

  Ref<AudioSource> asource;  // the own audio source, taken at start

  void Start() override;
  void SetVolume();
};

}  // namespace zuvo
