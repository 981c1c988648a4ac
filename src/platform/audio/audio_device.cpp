/*
 * Connects the mixer to an SDL output whose callback pulls sound when the hardware needs it. After
 * open, fill runs on SDL's audio thread: it takes the queued commands, applies them in order and
 * then renders, so a command is heard from the start of the next block. Other threads reach the
 * mixer through the queue until close returns.
 */
#include "platform/audio/audio_device.h"

#include <SDL.h>

#include <string>

#include "platform/core/log.h"

namespace zuvo {

struct AudioDeviceCallback {
  static void run(void* user, Uint8* stream, int bytes) {
    // SDL counts bytes, the mixer stereo frames of two 4-byte floats: 8192 bytes are 1024 frames.
    static_cast<AudioDevice*>(user)->fill(reinterpret_cast<float*>(stream),
                                          bytes / static_cast<int>(2 * sizeof(float)));
  }
};

namespace {
bool g_reportedNoAudio = false;

void reportNoAudio(const std::string& why) {
  if (g_reportedNoAudio) return;
  g_reportedNoAudio = true;
  log::info("audio", "no audio output (" + why + "); sound runs silently");
}
}  // namespace

bool AudioDevice::open() {
  if (device_ != 0) return true;
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      reportNoAudio(SDL_GetError());
      return false;
    }
    // Remembered so that close shuts the audio subsystem down just when this device started it.
    ownsSubsystem_ = true;
  }
  SDL_AudioSpec want{};
  want.freq = kAudioSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;  // about 21 ms
  want.callback = &AudioDeviceCallback::run;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to the hardware format behind the callback.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    reportNoAudio(SDL_GetError());
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsSubsystem_ = false;
    return false;
  }
  scratch_.reserve(256);
  // SDL opens devices paused, so the callback first runs after this line.
  SDL_PauseAudioDevice(device_, 0);
  log::info("audio", std::string("audio output on driver ") + (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?"));
  return true;
}

void AudioDevice::close() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);  // waits for a running callback
    device_ = 0;
  }
  if (ownsSubsystem_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsSubsystem_ = false;
  }
}

std::uint64_t AudioDevice::callbackCount() const {
  if (device_ == 0) return callbacks_;
  // The lock keeps the callback from running during the read; a closed device has no callback and
  // needs none.
  SDL_LockAudioDevice(device_);
  const std::uint64_t n = callbacks_;
  SDL_UnlockAudioDevice(device_);
  return n;
}

void AudioDevice::fill(float* stereo, int frames) {
  queue_.drain(scratch_);
  for (const MixerCommand& c : scratch_) mixer_.apply(c);
  scratch_.clear();
  mixer_.render(stereo, frames);
  ++callbacks_;
}

}  // namespace zuvo
