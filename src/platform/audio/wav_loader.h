#pragma once
// WAV files into clips: any format SDL reads, converted (SDL_AudioStream) to
// mono float at kAudioSampleRate, channels averaged. Failures log the reason
// and return null. Cost: one decode and resample, at load time.
#include <cstddef>
#include <string>

#include "platform/audio/audio_clip.h"

namespace zuvo {

AudioClipPtr loadWavFile(const std::string& path, std::string name);
AudioClipPtr loadWavFromMemory(const void* data, std::size_t size, std::string name);

}  // namespace zuvo
