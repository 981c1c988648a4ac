/*
 * Draws the pitch once in Awake; an object without an audio source is left alone.
 */
#include "audio/random_pitch_cs.h"

#include "platform/audio/audio_source.h"
#include "platform/math/random.h"

namespace zuvo {

void RandomPitchCS::Awake() {
  if (AudioSource* audio = getComponent<AudioSource>()) audio->setPitch(effectsRandom().Range(0.94f, 1.05f));
}

}  // namespace zuvo
