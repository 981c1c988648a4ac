#pragma once
// Keeps an audio source at the volume its kind should have: silent from the
// start, then each frame the stored "MusicVolume" for music (which also
// ignores the effects volume) and full volume for effects while "SFXVolume"
// is above 0 (the listener volume then scales it). An effect source stays
// silent while the effects volume is 0.
//
// A music copy must have `sfx` off: with both on, the effects rule wins and
// the music plays at full volume; that is logged once. Without an own audio
// source it does nothing.
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"

namespace zuvo {

class MuteFix : public Component {
 public:
  static void describe(TypeBuilder<MuteFix>& b);

  bool music = false;  // scene
  bool sfx = true;
  Ref<AudioSource> myAudio;  // the own audio source

  void Awake() override;
  void Update() override;

 private:
  void apply(AudioSource& audio, float volume);
};

}  // namespace zuvo
