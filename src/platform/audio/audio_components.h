#pragma once
// Adds the audio component types (AudioSource, AudioListener) to the
// component registry, so scene files can use them by name.
namespace zuvo {

void registerAudioComponents();

}  // namespace zuvo
