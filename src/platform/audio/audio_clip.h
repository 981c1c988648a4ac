#pragma once
// A sound ready to mix: mono float samples at the mixer rate (48 kHz),
// nominally in [-1, 1]. Immutable once made; shared between sources and the
// mixer thread through AudioClipPtr, so it lives while anything still plays it.
#include <memory>
#include <string>
#include <vector>

namespace zuvo {

inline constexpr int kAudioSampleRate = 48000;  // Hz, clips and mixer output

class AudioClip {
 public:
  AudioClip(std::string name, std::vector<float> samples) : name_(std::move(name)), samples_(std::move(samples)) {}
  const std::string& name() const { return name_; }
  const std::vector<float>& samples() const { return samples_; }
  std::size_t frameCount() const { return samples_.size(); }
  double lengthSeconds() const { return static_cast<double>(samples_.size()) / kAudioSampleRate; }

 private:
  std::string name_;
  std::vector<float> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

inline AudioClipPtr makeClip(std::string name, std::vector<float> samples) {
  return std::make_shared<const AudioClip>(std::move(name), std::move(samples));
}

}  // namespace zuvo
