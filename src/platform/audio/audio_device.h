#pragma once
// The SDL output device: float stereo 48 kHz; its callback drains the command
// queue into the mixer and renders. Failing to open (no sound hardware, or a
// headless run) means "no audio": logged once per process, not an error.
//
// Lifetime: while open, the callback thread owns the mixer; close() waits for
// it to finish. The mixer and queue must outlive the device.
#include <cstdint>
#include <vector>

#include "platform/audio/mixer.h"

namespace zuvo {

class AudioDevice {
 public:
  AudioDevice(Mixer& mixer, MixerCommandQueue& queue) : mixer_(mixer), queue_(queue) {}
  ~AudioDevice() { close(); }
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  bool open();
  void close();
  bool isOpen() const { return device_ != 0; }
  // Callbacks run so far; lets tests wait for real output without timing it.
  std::uint64_t callbackCount() const;

 private:
  friend struct AudioDeviceCallback;
  void fill(float* stereo, int frames);

  Mixer& mixer_;
  MixerCommandQueue& queue_;
  std::vector<MixerCommand> scratch_;
  std::uint32_t device_ = 0;
  bool ownsSubsystem_ = false;
  std::uint64_t callbacks_ = 0;  // written by the callback, read under the device lock
};

}  // namespace zuvo
